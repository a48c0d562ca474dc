#pragma once

#include "interface/Limits.h"
#include "menu/ByteMenuImpl.h"

#include <cstdint>

namespace Zalvoria::Menu {

// The owner's side of a byte-sequence entry, shared by the menus whose settings are
// byte texts: the command that waits for its sequences, how many it still expects, and
// the embedded entry that collects them. While an entry runs the owner passes every
// command it is offered here instead of searching its own table.
class ByteEntry {
public:
    static constexpr int32_t kCapacity = kByteSequenceCapacity;

    enum class Offer {
        Refused, // not an entry command: it goes on to the next menu
        Taken, // collected, checked, or the entry was dropped by "MNUABT"
        SequenceEnded, // "MNUSAV" committed a sequence for the pending command
    };

    // Starts collecting the first of `sequences` byte sequences for `command`.
    void start(int32_t command, int32_t sequences);
    bool running() { return mByteMenu.getState() == ByteMenuImpl::Collecting; }

    // Checks (`execute` false, writing the echo) or applies one command of the entry.
    Offer offer(bool execute, char* echo, int32_t echoCapacity, const char* text);

    int32_t pendingCommand() const { return mPendingCommand; }
    // The sequences the pending command still expects once this one has ended.
    int32_t pendingSteps() const { return mPendingSteps; }
    const char* sequence() const { return mByteMenu.committed(); }
    int32_t sequenceLength() const { return mByteMenu.committedLength(); }

    // The whole entry, as a snapshot keeps it: a plain copy of this object's data.
    struct State {
        int32_t pendingSteps;
        int32_t pendingCommand;
        char collected[kCapacity];
        char committed[kCapacity];
        ByteMenuImpl::Progress progress;
    };
    void copyState(State& state) const;
    void restoreState(const State& state);

private:
    int32_t mPendingSteps = 0;
    char mCollectBuffer[kCapacity] = {};
    char mCommittedBuffer[kCapacity] = {};
    ByteMenuImpl mByteMenu{mCollectBuffer, mCommittedBuffer, kCapacity, 2};
    int32_t mPendingCommand = 0;
};

} // namespace Zalvoria::Menu
