#include "menu/Gs1DebugMenu.h"

#include "interface/TraceSink.h"
#include "util/StringUtil.h"

namespace Zalvoria::Menu {

Gs1DebugMenu::Gs1DebugMenu(TraceSink& trace)
    : TableMenu("DBG", 2)
    , mTrace(trace)
{
    mMenuCommand.addAction("DFT", Defaults);
    mMenuCommand.addCommand("WRNSAME", WarnSame, CommandKind::Value, 1, 0);
}

int32_t Gs1DebugMenu::doCommand(char* echo, int32_t echoCapacity, const char* text)
{
    // The recognised command goes to a scratch echo first, so that it can be traced
    // when it does not fit the caller's.
    char recognised[100];
    if (mMenuCommand.Search(recognised, sizeof recognised, text) != kSuccess) {
        mTrace.writeLine("Failed in mMenuCommand.Search() for ", text);
        return kFailure;
    }
    mTrace.writeLine("Succeeded in mMenuCommand.Search() for ", text);

    if (echo
        && StringUtil::Copy(recognised, StringUtil::Length(recognised), echo, echoCapacity) != kSuccess) {
        mTrace.writeLine("Failed in StringUtil::Copy() for ", recognised);
        return kFailure;
    }
    if (mExecute)
        applyFound();
    mTrace.writeLine("Succeededin Gs1DebugMenu::doCommand() for ", text);
    return kSuccess;
}

} // namespace Zalvoria::Menu
