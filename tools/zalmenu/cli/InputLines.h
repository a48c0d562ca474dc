#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Zalvoria::Tool {

// The lines of standard input. Whatever has arrived is taken at once, so that a line
// is answered as soon as it is complete, and files are read in large pieces. A line
// ends with LF; a CR before it is part of the line end, so files with CR LF lines
// read the same, and a UTF-8 byte-order mark at the start of the input is passed
// over. A read that fails, or a line longer than kMaxLineLength, ends the tool with
// exit code 2.
class InputLines {
public:
    // More than any command line (100 commands) or symbol's data holds, so that input
    // without line feeds, such as /dev/zero, is refused before it fills the memory.
    static constexpr size_t kMaxLineLength = 1 << 16;

    InputLines();

    // Whether standard input is a terminal, where a person may not know that the tool
    // waits for them to type.
    static bool fromTerminal();
    // The keys that end the input on a terminal.
    static const char* endKeys();

    // The next line without its line end, valid until the next call; false at the
    // end of the input.
    bool next(std::string_view& line);
    // Whether the next line has arrived already, so that next() will not wait.
    bool hasLine() const;
    // The number of the line next() returned last, from 1.
    size_t number() const { return mNumber; }

private:
    // Reads what has arrived, at least one byte; false at the end of the input.
    bool fill();
    // The line of `length` bytes from mStart, as the next line.
    std::string_view take(size_t length);

    std::string mPending;
    size_t mStart = 0;
    // Where the search for the next line feed goes on: mPending holds none before it.
    size_t mSearched = 0;
    size_t mNumber = 0;
    bool mEnded = false;
};

} // namespace Zalvoria::Tool
