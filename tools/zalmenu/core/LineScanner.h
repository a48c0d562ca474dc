#pragma once

#include "TextSetting.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zalvoria {
class Library;
}

namespace Zalvoria::Tool {

// Finds what the library accepts in a command line without a word: a line that ends
// while a menu still waits for bytes, a text longer than a reader keeps, a K entry
// with a pair that is not hexadecimal, a command repeated in one line. It steps
// through each line command by command, as the library's container does, on a
// library of its own that has been given every line before, so that it sees each
// command exactly as the library will; it changes nothing that is executed.
class LineScanner {
public:
    LineScanner();
    ~LineScanner();
    LineScanner(const LineScanner&) = delete;
    LineScanner& operator=(const LineScanner&) = delete;

    // The warnings for the next line the session executes, each in words such as
    // "'KZZK' at column 8: 'ZZ' is not a pair of hexadecimal digits; ...".
    std::vector<std::string> scan(const std::string& line);

private:
    class Scan;

    // The text command whose sequences a menu collects.
    struct PendingText {
        bool active = false;
        std::string command;
        int32_t position = 0;
        SequenceKind kinds[2] = {};
        int count = 0;
        int index = 0;
        std::string bytes;
        std::string setting; // what it sets, once known
    };

    class NullTrace;
    std::unique_ptr<NullTrace> mTrace;
    std::unique_ptr<Library> mMirror;
    // For the GS1 menu and the affix menu, the first two menus.
    PendingText mPending[2];
};

} // namespace Zalvoria::Tool
