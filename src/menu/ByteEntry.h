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
        Refused, // the entry did not take it
        Taken, // bytes collected
        Dropped, // "MNUABT" dropped the entry and the command that waits for it
        SequenceEnded, // "MNUSAV" committed a sequence for the pending command
    };

    // Starts collecting the first of `sequences` byte sequences for `command`.
    void start(int32_t command, int32_t sequences);
    bool running() const { return mByteMenu.progress().state == ByteMenuImpl::Collecting; }

    // What the entry says of the command at the start of the text; changes nothing.
    CommandAnswer check(const char* text) { return mByteMenu.checkCommand(text); }
    // Applies one command of the entry that check took.
    Offer apply(const char* command, CommandReport& report);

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
