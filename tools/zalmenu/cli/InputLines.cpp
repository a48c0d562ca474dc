#include "InputLines.h"

#include "ToolError.h"

#include "Messages.h"
#include "ReadableBytes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace Zalvoria::Tool {

namespace {

constexpr size_t kPieceSize = 1 << 16;
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr int kStandardInput = 0;
// The bytes of a line too long that its message quotes.
constexpr size_t kQuoted = 16;

// Reads what standard input holds, up to `capacity` bytes: their number, 0 at the
// end, -1 on an error with errno set.
long readSome(char* buffer, size_t capacity)
{
    for (;;) {
#if defined(_WIN32)
        const long read = _read(kStandardInput, buffer, static_cast<unsigned>(capacity));
#else
        const long read = static_cast<long>(::read(kStandardInput, buffer, capacity));
#endif
        if (read >= 0 || errno != EINTR)
            return read;
    }
}

} // namespace

bool InputLines::fromTerminal()
{
#if defined(_WIN32)
    // _isatty holds for every character device, NUL among them: only a console has a mode.
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
#else
    return ::isatty(kStandardInput) != 0;
#endif
}

const char* InputLines::endKeys()
{
#if defined(_WIN32)
    return "Ctrl-Z and Enter";
#else
    return "Ctrl-D";
#endif
}

InputLines::InputLines()
{
    // The mark belongs to the start of the input only.
    constexpr size_t kMarkLength = sizeof kByteOrderMark - 1;
    while (mPending.size() < kMarkLength && fill()) {
        const size_t arrived = std::min(mPending.size(), kMarkLength);
        if (mPending.compare(0, arrived, kByteOrderMark, arrived) != 0)
            return;
    }
    if (mPending.compare(0, kMarkLength, kByteOrderMark) == 0)
        mStart = kMarkLength;
    mSearched = mStart;
}

bool InputLines::next(std::string_view& line)
{
    for (;;) {
        const size_t end = mPending.find('\n', mSearched);
        if (end != std::string::npos) {
            const size_t length = end > mStart && mPending[end - 1] == '\r' ? end - 1 - mStart : end - mStart;
            line = take(length);
            mStart = end + 1;
            mSearched = mStart;
            return true;
        }
        mSearched = mPending.size();
        // Past the longest line and a CR: no line feed can make it short enough.
        if (mPending.size() - mStart > kMaxLineLength + 1)
            take(mPending.size() - mStart);
        if (!fill()) {
            // A last line without a line end still counts.
            if (mStart == mPending.size())
                return false;
            line = take(mPending.size() - mStart);
            mStart = mPending.size();
            mSearched = mStart;
            return true;
        }
    }
}

std::string_view InputLines::take(size_t length)
{
    ++mNumber;
    const std::string_view line = std::string_view(mPending).substr(mStart, length);
    if (length > kMaxLineLength)
        throw ToolError(ExitCode::Usage,
            say(Message::InputLineTooLong,
                {std::to_string(mNumber), std::to_string(kMaxLineLength),
                    "\"" + readable(line.substr(0, kQuoted)) + "...\""}));
    return line;
}

bool InputLines::hasLine() const
{
    return mPending.find('\n', mSearched) != std::string::npos;
}

bool InputLines::fill()
{
    if (mEnded)
        return false;
    mPending.erase(0, mStart);
    mSearched -= mStart;
    mStart = 0;
    const size_t kept = mPending.size();
    mPending.resize(kept + kPieceSize);
    const long read = readSome(&mPending[kept], kPieceSize);
    if (read < 0) {
        const int error = errno;
        mPending.resize(kept);
        throw ToolError(ExitCode::Usage, say(Message::CannotReadInput, {std::strerror(error)}));
    }
    mPending.resize(kept + static_cast<size_t>(read));
    mEnded = read == 0;
    return read > 0;
}

} // namespace Zalvoria::Tool
