#pragma once

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#include <csignal>
#endif

namespace Zalvoria::Tool {

// Holds back Ctrl-C, SIGTERM and SIGHUP while it lives, so that a save they would
// interrupt ends whole and removes its temporary file; one that came meanwhile takes
// effect, as it would have, when this ends. Where signals are not held back so
// (Windows, the page) it holds nothing.
class HeldInterrupts {
public:
    HeldInterrupts();
    ~HeldInterrupts();
    HeldInterrupts(const HeldInterrupts&) = delete;
    HeldInterrupts& operator=(const HeldInterrupts&) = delete;

private:
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
    sigset_t mBefore;
    bool mHeld = false;
#endif
};

} // namespace Zalvoria::Tool
