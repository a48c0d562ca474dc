#include "menu/KeyboardMenu.h"

namespace Zalvoria::Menu {

KeyboardMenu::KeyboardMenu()
    : TableMenu("KBD", 2)
{
    mMenuCommand.addAction("DFT", Defaults);
    mMenuCommand.addCommand("ALT", Alt, CommandKind::Value, 2, 0);
}

} // namespace Zalvoria::Menu
