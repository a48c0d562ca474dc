#include "menu/ByteTextMenu.h"

#include "util/Result.h"

namespace Zalvoria::Menu {

int32_t ByteTextMenu::doCommand(char* echo, int32_t echoCapacity, const char* text)
{
    if (mEntry.running())
        return doEntryCommand(echo, echoCapacity, text);
    if (mMenuCommand.Search(echo, echoCapacity, text) != kSuccess)
        return kFailure;
    if (!mExecute)
        return kSuccess;
    return applyCommand(mMenuCommand.foundId());
}

int32_t ByteTextMenu::doEntryCommand(char* echo, int32_t echoCapacity, const char* text)
{
    switch (mEntry.offer(mExecute, echo, echoCapacity, text)) {
    case ByteEntry::Offer::Refused:
        return kFailure;
    case ByteEntry::Offer::Taken:
        return kSuccess;
    case ByteEntry::Offer::SequenceEnded:
        break;
    }
    const int32_t command = mEntry.pendingCommand();
    if (command < 0 || command >= mMenuCommand.count())
        return kFailure;
    return takeSequence(command, mEntry.pendingSteps(), mEntry.sequence(), mEntry.sequenceLength());
}

} // namespace Zalvoria::Menu
