#include "Console.h"

#include "ToolError.h"

#include "Messages.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace Zalvoria::Tool {

namespace {

constexpr char kTool[] = "zalmenu: ";
constexpr char kWarning[] = "warning: ";

// Whether standard output goes to a regular file, which nobody reads while it is written.
bool outputIsFile()
{
#if defined(_WIN32)
    struct _stat status = {};
    return _fstat(_fileno(stdout), &status) == 0 && (status.st_mode & _S_IFMT) == _S_IFREG;
#else
    struct stat status = {};
    return fstat(fileno(stdout), &status) == 0 && S_ISREG(status.st_mode);
#endif
}

void writeError(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

} // namespace

Console::Console()
{
#if defined(_WIN32)
    // The exact bytes: no CR LF made of a line feed, no end of input at a Ctrl-Z.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    mLive = !outputIsFile();
}

void Console::write(std::string_view bytes)
{
    if (bytes.empty() || (mHolding && mPendingError != 0))
        return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size())
        return;
    if (!mHolding)
        failed(errno);
    mPendingError = errno;
}

void Console::writeLine(std::string_view text)
{
    write(text);
    write("\n");
}

void Console::flushIfLive()
{
    if (!mLive || std::fflush(stdout) == 0)
        return;
    if (!mHolding)
        failed(errno);
    if (mPendingError == 0)
        mPendingError = errno;
}

void Console::flush()
{
    if (std::fflush(stdout) != 0)
        failed(errno);
}

void Console::finish()
{
    if (mSaid)
        return;
    if (mPendingError == 0 && std::fflush(stdout) != 0)
        mPendingError = errno;
    if (mPendingError != 0)
        failed(mPendingError);
}

void Console::say(const std::string& message)
{
    flushQuietly();
    writeError(kTool + message + "\n");
}

void Console::warn(const std::string& message)
{
    if (!mQuiet)
        say(kWarning + message);
}

void Console::trace(const std::string& text)
{
    if (text.empty())
        return;
    flushQuietly();
    writeError(text);
}

void Console::failed(int error)
{
    mPendingError = 0;
    mSaid = true;
    throw ToolError(ExitCode::Usage, Tool::say(Message::CannotWriteOutput, {std::strerror(error)}));
}

void Console::flushQuietly()
{
    if (mPendingError == 0 && std::fflush(stdout) != 0)
        mPendingError = errno;
}

} // namespace Zalvoria::Tool
