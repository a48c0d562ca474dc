#include "menu/TableMenu.h"

namespace Zalvoria::Menu {

void TableMenu::restoreDefaults()
{
    mMenuCommand.restoreValues();
}

CommandAnswer TableMenu::doCommand(const char* command, CommandReport& /*report*/)
{
    const CommandAnswer answer = mMenuCommand.check(command);
    if (!answer.isTaken())
        return CommandAnswer::refused(Refusal::None, answer.length, answer.command);
    applyFound();
    return answer;
}

void TableMenu::applyFound()
{
    if (mMenuCommand.commandAt(mMenuCommand.foundId()).sets == Setting::Defaults)
        mMenuCommand.restoreValues();
    mMenuCommand.applyFound();
}

} // namespace Zalvoria::Menu
