#pragma once

#include "menu/AffixMenu.h"
#include "menu/Gs1DebugMenu.h"
#include "menu/KeyboardMenu.h"
#include "menu/MultiMenu.h"

namespace Zalvoria::Platform {
class TraceSink;
}

namespace Zalvoria::Menu {

// The library's one container. Its menus are offered every command, refreshed,
// saved and loaded in the order they are added here.
class Gs1MultiMenu final : public MultiMenu {
public:
    explicit Gs1MultiMenu(Platform::TraceSink& trace);

    AffixMenu& affixMenu() { return mAffixMenu; }
    KeyboardMenu& keyboardMenu() { return mKeyboardMenu; }
    Gs1DebugMenu& debugMenu() { return mDebugMenu; }

private:
    AffixMenu mAffixMenu;
    KeyboardMenu mKeyboardMenu;
    Gs1DebugMenu mDebugMenu;
};

} // namespace Zalvoria::Menu
