#include "menu/ByteTextMenu.h"

#include "interface/Limits.h"
#include "interface/Result.h"
#include "menu/ByteMenuImpl.h"

namespace Zalvoria::Menu {

CommandAnswer ByteTextMenu::checkCommand(const char* text)
{
    if (mEntry.running())
        return checkEntryCommand(text);
    const CommandAnswer own = mMenuCommand.check(text);
    if (own.isTaken() || own.why != Refusal::None)
        return own;
    // An entry command means a text command this menu would wait with.
    if (const int32_t entry = ByteMenuImpl::entryLength(text))
        return CommandAnswer::notMine(Refusal::NoTextWaiting, entry);
    return own;
}

// While an entry runs only its commands are taken; one of the table's own commands
// then waits for the entry to end.
CommandAnswer ByteTextMenu::checkEntryCommand(const char* text)
{
    const CommandAnswer entry = mEntry.check(text);
    if (entry.kind != CommandAnswer::Kind::NotMine)
        return entry;
    const CommandAnswer own = mMenuCommand.check(text);
    if (own.isTaken())
        return CommandAnswer::notMine(Refusal::WaitingForBytes, own.length, own.command);
    return own.why != Refusal::None ? own : entry;
}

CommandAnswer ByteTextMenu::doCommand(const char* command, CommandReport& report)
{
    if (mEntry.running())
        return doEntryCommand(command, report);
    const CommandAnswer own = mMenuCommand.check(command);
    if (!own.isTaken())
        return CommandAnswer::refused(Refusal::None, own.length, own.command);
    if (applyCommand(mMenuCommand.foundId()) != kSuccess)
        return CommandAnswer::refused(Refusal::None, own.length, own.command);
    return own;
}

CommandAnswer ByteTextMenu::doEntryCommand(const char* command, CommandReport& report)
{
    ExecutedCommand& executed = report.command();
    const int32_t pending = mEntry.pendingCommand();
    executed.textCommand = pending;
    executed.step = currentStep();
    executed.sequence = sequenceKind(pending, executed.step);
    const int32_t length = ByteMenuImpl::entryLength(command);
    switch (mEntry.apply(command, report)) {
    case ByteEntry::Offer::Refused:
        return CommandAnswer::refused(Refusal::None, length);
    case ByteEntry::Offer::Taken:
        executed.entry = ExecutedCommand::Entry::Bytes;
        return CommandAnswer::taken(length);
    case ByteEntry::Offer::Dropped:
        executed.entry = ExecutedCommand::Entry::Abort;
        return CommandAnswer::taken(length);
    case ByteEntry::Offer::SequenceEnded:
        break;
    }
    if (pending < 0 || pending >= mMenuCommand.count()
        || takeSequence(pending, mEntry.pendingSteps(), mEntry.sequence(), mEntry.sequenceLength())
            != kSuccess)
        return CommandAnswer::refused(Refusal::ListRefused, length);
    executed.entry = ExecutedCommand::Entry::Save;
    executed.bytes = mEntry.sequence();
    executed.byteCount = mEntry.sequenceLength();
    if (executed.sequence == SequenceKind::Text && executed.byteCount > kUserTextMaxLength)
        report.textCut(executed.byteCount);
    return CommandAnswer::taken(length);
}

int32_t ByteTextMenu::currentStep() const
{
    const int32_t command = mEntry.pendingCommand();
    const int32_t count
        = command >= 0 && command < mMenuCommand.count() ? mMenuCommand.commandAt(command).sequenceCount : 0;
    return count - mEntry.pendingSteps();
}

SequenceKind ByteTextMenu::sequenceKind(int32_t command, int32_t step) const
{
    if (command < 0 || command >= mMenuCommand.count() || step < 0 || step > 1)
        return SequenceKind::Text;
    return mMenuCommand.commandAt(command).sequences[step];
}

bool ByteTextMenu::waitsForBytes(int32_t& command, int32_t& step, SequenceKind& kind) const
{
    if (!mEntry.running())
        return false;
    command = mEntry.pendingCommand();
    step = currentStep();
    kind = sequenceKind(command, step);
    return true;
}

} // namespace Zalvoria::Menu
