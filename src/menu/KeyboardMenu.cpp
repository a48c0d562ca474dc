/*
 * Sets up a table of two commands and runs a command in two modes, recognise only or recognise and
 * apply, as the execute flag says.
 */
#include "menu/KeyboardMenu.h"

namespace Zalvoria::Menu {

KeyboardMenu::KeyboardMenu()
    : TableMenu("KBD", 2)
{
    mMenuCommand.addAction("DFT", Defaults);
    mMenuCommand.addCommand("ALT", Alt, CommandKind::Value, 2, 0);
}

int32_t KeyboardMenu::doCommand(char* echo, int32_t echoCapacity, const char* text)
{
    if (mMenuCommand.Search(echo, echoCapacity, text) != kSuccess)
        return kFailure;
    if (mExecute)
        applyFound();
    return kSuccess;
}

} // namespace Zalvoria::Menu
