#include "TraceRoute.h"

#include <cstdio>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace Zalvoria::Tool {

#if defined(_WIN32)

// The library finds its standard output through the process's standard handle.
TraceRoute::TraceRoute(Destination destination)
{
    std::fflush(stdout);
    mSaved = GetStdHandle(STD_OUTPUT_HANDLE);
    HANDLE target = GetStdHandle(STD_ERROR_HANDLE);
    if (destination == Destination::Discard) {
        mOpened = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        target = mOpened == INVALID_HANDLE_VALUE ? nullptr : mOpened;
    }
    SetStdHandle(STD_OUTPUT_HANDLE, target);
}

TraceRoute::~TraceRoute()
{
    SetStdHandle(STD_OUTPUT_HANDLE, mSaved);
    if (mOpened && mOpened != INVALID_HANDLE_VALUE)
        CloseHandle(mOpened);
}

#else

TraceRoute::TraceRoute(Destination destination)
{
    // Results already written stay ahead of anything the library writes.
    std::fflush(stdout);
    const int target
        = destination == Destination::Discard ? ::open("/dev/null", O_WRONLY | O_CLOEXEC) : STDERR_FILENO;
    if (target < 0)
        return;
    mSaved = ::dup(STDOUT_FILENO);
    if (mSaved >= 0)
        ::dup2(target, STDOUT_FILENO);
    if (target != STDERR_FILENO)
        ::close(target);
}

TraceRoute::~TraceRoute()
{
    if (mSaved < 0)
        return;
    ::dup2(mSaved, STDOUT_FILENO);
    ::close(mSaved);
}

#endif

} // namespace Zalvoria::Tool
