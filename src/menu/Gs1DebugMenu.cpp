#include "menu/Gs1DebugMenu.h"

#include "interface/TraceSink.h"

namespace Zalvoria::Menu {

Gs1DebugMenu::Gs1DebugMenu(TraceSink& trace)
    : TableMenu(kDebugMenuSpec)
    , mTrace(trace)
{
}

// The trace names the text it was given: the rest of the line while a command is
// checked, the command itself while it is applied.
CommandAnswer Gs1DebugMenu::checkCommand(const char* text)
{
    const CommandAnswer answer = mMenuCommand.check(text);
    if (!answer.isTaken()) {
        mTrace.writeLine("Failed in mMenuCommand.Search() for ", text);
        return answer;
    }
    mTrace.writeLine("Succeeded in mMenuCommand.Search() for ", text);
    mTrace.writeLine("Succeededin Gs1DebugMenu::doCommand() for ", text);
    return answer;
}

CommandAnswer Gs1DebugMenu::doCommand(const char* command, CommandReport& /*report*/)
{
    const CommandAnswer answer = mMenuCommand.check(command);
    if (!answer.isTaken()) {
        mTrace.writeLine("Failed in mMenuCommand.Search() for ", command);
        return CommandAnswer::refused(Refusal::None, answer.length, answer.command);
    }
    mTrace.writeLine("Succeeded in mMenuCommand.Search() for ", command);
    applyFound();
    mTrace.writeLine("Succeededin Gs1DebugMenu::doCommand() for ", command);
    return answer;
}

} // namespace Zalvoria::Menu
