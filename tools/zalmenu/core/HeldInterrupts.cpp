#include "HeldInterrupts.h"

#include <initializer_list>

namespace Zalvoria::Tool {

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)

HeldInterrupts::HeldInterrupts()
{
    sigset_t interrupts;
    sigemptyset(&interrupts);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&interrupts, signal);
    mHeld = sigprocmask(SIG_BLOCK, &interrupts, &mBefore) == 0;
}

HeldInterrupts::~HeldInterrupts()
{
    if (mHeld)
        sigprocmask(SIG_SETMASK, &mBefore, nullptr);
}

#else

HeldInterrupts::HeldInterrupts() = default;
HeldInterrupts::~HeldInterrupts() = default;

#endif

} // namespace Zalvoria::Tool
