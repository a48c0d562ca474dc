#include "menu/ByteEntry.h"

#include "util/Result.h"

#include <cstring>

namespace Zalvoria::Menu {

void ByteEntry::start(int32_t command, int32_t sequences)
{
    mPendingCommand = command;
    mPendingSteps = sequences;
    mByteMenu.startEntry();
}

ByteEntry::Offer ByteEntry::offer(bool execute, char* echo, int32_t echoCapacity, const char* text)
{
    mByteMenu.setExecute(execute);
    const int32_t taken
        = execute ? mByteMenu.doCommand(nullptr, 0, text) : mByteMenu.doCommand(echo, echoCapacity, text);
    if (taken != kSuccess)
        return Offer::Refused;
    if (running())
        return Offer::Taken;
    if (mByteMenu.aborted()) {
        // "MNUABT" drops the whole command: the sequence committed before belongs to
        // an earlier command and must not be applied to this one.
        mPendingSteps = 0;
        return Offer::Taken;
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
