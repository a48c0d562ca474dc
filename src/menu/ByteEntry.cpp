#include "menu/ByteEntry.h"

#include "interface/Result.h"

#include <cstring>

namespace Zalvoria::Menu {

void ByteEntry::start(int32_t command, int32_t sequences)
{
    mPendingCommand = command;
    mPendingSteps = sequences;
    mByteMenu.startEntry();
}

ByteEntry::Offer ByteEntry::apply(const char* command, CommandReport& report)
{
    if (!mByteMenu.doCommand(command, report).isTaken())
        return Offer::Refused;
    if (running())
        return Offer::Taken;
    if (mByteMenu.aborted()) {
        // "MNUABT" drops the whole command: the sequence committed before belongs to
        // an earlier command and must not be applied to this one.
        mPendingSteps = 0;
        return Offer::Dropped;
    }
    if (--mPendingSteps > 0)
        mByteMenu.startEntry();
    return Offer::SequenceEnded;
}

void ByteEntry::copyState(State& state) const
{
    state.pendingSteps = mPendingSteps;
    state.pendingCommand = mPendingCommand;
    std::memcpy(state.collected, mCollectBuffer, sizeof mCollectBuffer);
    std::memcpy(state.committed, mCommittedBuffer, sizeof mCommittedBuffer);
    state.progress = mByteMenu.progress();
}

void ByteEntry::restoreState(const State& state)
{
    mPendingSteps = state.pendingSteps;
    mPendingCommand = state.pendingCommand;
    std::memcpy(mCollectBuffer, state.collected, sizeof mCollectBuffer);
    std::memcpy(mCommittedBuffer, state.committed, sizeof mCommittedBuffer);
    mByteMenu.restoreProgress(state.progress);
}

} // namespace Zalvoria::Menu
