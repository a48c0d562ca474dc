#pragma once

#include "interface/CommandWords.h"
#include "menu/DecoderMenu.h"

namespace Zalvoria::Menu {

// Byte-sequence entry: "K" commands carry bytes as hexadecimal digits between two
// letters K ("K4142K"), "MNUSAV" ends the sequence and keeps it, "MNUABT" ends it and
// drops it. A menu whose settings are byte texts embeds one: it calls startEntry when
// it executes a command that needs bytes, passes every command it is offered to the
// entry while getState() is Collecting, and takes committed() once it is Idle again.
// The bytes may have any value, NUL included; only the lengths tell where they end.
class ByteMenuImpl final : public DecoderMenu {
public:
    enum State : int32_t { Collecting = 0, Idle = 2 };

    // The words of an entry: the letter around the hexadecimal digits, and the commands
    // that end it.
    static constexpr char kEntryLetter = Zalvoria::kEntryLetter;
    static constexpr const char* kSave = kSaveWord;
    static constexpr const char* kAbort = kAbortWord;

    // Both buffers hold `capacity` bytes and belong to the owner.
    ByteMenuImpl(char* collectBuffer, char* committedBuffer, int32_t capacity, int32_t digitsPerByte);
    ByteMenuImpl(const ByteMenuImpl&) = delete;
    ByteMenuImpl& operator=(const ByteMenuImpl&) = delete;

    // Takes "MNUSAV", "MNUABT" and a K entry whose digits make whole bytes that fit the
    // sequence; refuses an entry whose digits do not, or that would overfill it.
    CommandAnswer checkCommand(const char* text) override;
    CommandAnswer doCommand(const char* command, CommandReport& report) override;
    int32_t getState() override { return mState; }

    // The entry has nothing of its own in the settings file: its owner saves what it
    // made of the bytes.
    int32_t loadLine(const char* /*line*/, int32_t /*size*/) override { return kSuccess; }
    int32_t saveLine(char* /*buffer*/, int32_t /*capacity*/) override { return kSuccess; }

    // The characters of the entry command at the start of the text (a K entry, MNUSAV
    // or MNUABT); 0 for none.
    static int32_t entryLength(const char* text);

    // Starts an entry, or continues the one that runs.
    void startEntry() { mState = Collecting; }

    // The sequence that the last "MNUSAV" committed.
    const char* committed() const { return mCommitted; }
    int32_t committedLength() const { return mCommittedLength; }
    // Whether the entry that ended last was dropped by "MNUABT": committed() then
    // still holds an older sequence, which the owner must not take for this entry.
    bool aborted() const { return mAborted; }

    // Bytes collected so far in the running entry.
    int32_t collectedLength() const { return mLength; }

    // Where the entry stands, without the owner's buffers, as a snapshot keeps it.
    struct Progress {
        int32_t length;
        int32_t committedLength;
        int32_t state;
        bool aborted;
    };
    Progress progress() const { return {mLength, mCommittedLength, mState, mAborted}; }
    void restoreProgress(const Progress& progress)
    {
        mLength = progress.length;
        mCommittedLength = progress.committedLength;
        mState = progress.state;
        mAborted = progress.aborted;
    }

private:
    void appendDigits(const char* digits, int32_t count, CommandReport& report);
    void commit();
    void dropEntry();
    void endEntry();

    int32_t mLength = 0;
    char* mBuffer;
    int32_t mCommittedLength = 0;
    char* mCommitted;
    int32_t mCapacity;
    int32_t mState = Idle;
    int32_t mDigitsPerByte;
    bool mAborted = false;
};

} // namespace Zalvoria::Menu
