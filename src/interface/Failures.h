#pragma once

#include "AiSyntax.h"

#include <cstdint>

// What the library records of a step that failed, so that a front end can say why in
// words; the C functions answer with 1 or -1 alone.
namespace Zalvoria {

// Why a file could not be read, written or replaced.
struct FileError {
    enum class Kind : int32_t {
        None,
        PathRefused, // absent, empty, or longer than kMaxPathLength characters
        System, // the system refused: `code` says why
        // The file may be written but its directory may not, so no new file can be
        // made beside it to replace it whole; `code` is the system's reason.
        DirectoryNotWritable,
        // Something other than a file, a directory or a pipe is there (a device),
        // which is neither read as a settings file nor replaced by a new file.
        NotARegularFile,
        // The file or pipe holds more than kSettingsFileCapacity bytes.
        TooLarge,
        // A named pipe that no program has opened for writing.
        NoWriter,
    };
    Kind kind = Kind::None;
    int32_t code = 0; // errno, or GetLastError on Windows
};

// Why the last load or write of a settings file failed.
struct SettingsFileFailure {
    enum class Step : int32_t {
        None, // the last load or write succeeded
        Open, // the file could not be opened for reading
        Read, // the file opened but could not be read whole
        MenuNotFound, // `menu` did not find its lines before the end of the file
        Create, // the new file could not be created beside the target
        MenuText, // `menu`'s settings text could not be composed
        Write, // writing the new file failed
        Replace, // the new file could not be put on the disk or in the target's place
    };
    Step step = Step::None;
    int32_t menu = -1; // the index of the menu a step names
    FileError error; // the system's reason for the file steps
};

// Why a menu refused a command, or did not take one it would know.
enum class Refusal : int32_t {
    None,
    AboveMaximum, // a value above the command's maximum
    NoValue, // a value command without its digits
    WaitingForBytes, // the command's menu takes only byte entries while a text command waits
    NoTextWaiting, // a byte entry (K...K, MNUSAV, MNUABT) while no text command waits for bytes
    OddHexDigits, // a K entry whose hexadecimal digits do not make whole bytes
    EntryTooLong, // the sequence would hold more bytes than one may
    ListRefused, // MNUSAV ended a list or a text that the menu could not take
};

// Why and where the last command line stopped.
struct LineFailure {
    enum class Reason : int32_t {
        None, // the whole line was executed
        MissingLeadIn, // a menu code that lacks its lead-in
        Unrecognised, // no menu took the command
        Refused, // the menu that took the command refused it
        TooManyCommands, // the line holds more commands than one line may carry
    };
    Reason reason = Reason::None;
    int32_t position = -1; // where the command that ended the line begins
    // The menu that refused the command, or (Unrecognised) that would know it; then
    // why, how many characters of the line the command takes and, when it is one of
    // the menu's table, its index there.
    int32_t menu = -1;
    Refusal why = Refusal::None;
    int32_t length = 0;
    int32_t command = -1;
};

// Why a request failed and where, for hosts that explain it to a person.
struct FormatFailure {
    enum class Reason : int32_t {
        None, // the request succeeded
        NoAi, // no AI starts at the position: a character that starts none, or AI digits that are not digits
        DataEndsInAi, // the data ends inside the AI's digits
        UnknownAi, // the registry does not know the AI
        NoData, // the data ends right after the AI
        FieldTooShort, // fewer characters follow than the AI's fixed length
        FieldTooLong, // the variable field runs past its maximum without a GS
        NulInField, // the field holds a NUL
        TooManyAis, // more AIs than a request takes
        NulInData, // GS1 formatting is off and the data holds a NUL
        OutputTooSmall, // the text does not fit in the buffer
        InvalidArguments, // no buffer, or no data where a length says there is some
    };
    Reason reason = Reason::None;
    // Where the AI (for the parse's reasons) begins in the data; -1 for none.
    int32_t position = -1;
    // The AI's digits as found, when the reason is about a recognised one.
    char ai[kAiTextCapacity] = {};
    // The fixed length, or the maximum, of that AI's field.
    int32_t fieldLength = 0;
    // The characters that follow the AI: all of them for a fixed field, those up to
    // the next GS for a variable one.
    int32_t available = 0;
};

} // namespace Zalvoria
