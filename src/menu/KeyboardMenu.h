#pragma once

#include "menu/TableMenu.h"

namespace Zalvoria::Menu {

// The reader's keyboard menu: "KBDDFT" and "KBDALT0" to "KBDALT2". The library keeps,
// saves and loads the value; no output depends on it.
class KeyboardMenu final : public TableMenu {
public:
    KeyboardMenu()
        : TableMenu(kKeyboardMenuSpec)
    {
    }
};

} // namespace Zalvoria::Menu
