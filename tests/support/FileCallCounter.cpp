#include "support/FileCallCounter.h"

#include <atomic>
#include <cstdarg>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

// Counts every open of the process that links it: open() and openat() are defined
// here, in the program itself, so that every call of them comes here first, and each
// hands the request to the system directly.
namespace {

std::atomic<uint64_t> gOpens{0};

mode_t modeOf(int flags, va_list arguments)
{
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

int countedOpen(int directory, const char* path, int flags, mode_t mode)
{
    gOpens.fetch_add(1, std::memory_order_relaxed);
    return static_cast<int>(syscall(SYS_openat, directory, path, flags, mode));
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return countedOpen(AT_FDCWD, path, flags, mode);
}

int openat(int directory, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return countedOpen(directory, path, flags, mode);
}

} // extern "C"

namespace Zalvoria::Testing {

uint64_t openCount()
{
    return gOpens.load(std::memory_order_relaxed);
}

} // namespace Zalvoria::Testing
