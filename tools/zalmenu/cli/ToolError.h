#pragma once

#include <iterator>
#include <stdexcept>
#include <string>

namespace Zalvoria::Tool {

// The tool's exit codes, as its help lists them.
enum class ExitCode : int {
    Done = 0, // every job was done
    // A command line or a format request failed, an image could not be read or gave no
    // barcode, or a settings file loads otherwise than it says.
    Failed = 1,
    Usage = 2, // wrong usage, or a file that cannot be read or written
};

struct ExitCodeMeaning {
    ExitCode code;
    const char* meaning;
};

// What each exit code means, in the words of the help and the manual page.
inline constexpr ExitCodeMeaning kExitCodeMeanings[] = {
    {ExitCode::Done, "done"},
    {ExitCode::Failed,
        "a command line or format request failed, an image could not be read or gave no barcode, or check "
        "found a line that loads otherwise than it says"},
    {ExitCode::Usage,
        "wrong usage, or a settings file, an output file or a stream that cannot be read or written"},
};

// Ends the tool: the message goes to standard error, the code is the exit code.
class ToolError : public std::runtime_error {
public:
    ToolError(ExitCode code, const std::string& message)
        : std::runtime_error(message)
        , mCode(code)
    {
    }

    ExitCode code() const { return mCode; }

private:
    ExitCode mCode;
};

} // namespace Zalvoria::Tool
