#pragma once

#include <cstdint>

namespace Zalvoria::Testing {

// The files this process has opened so far through open() and openat(), whichever
// code called them. Link FileCallCounter.cpp into a program of its own.
uint64_t openCount();

// The opens made while it lives.
class OpenScope {
public:
    OpenScope()
        : mStart(openCount())
    {
    }
    uint64_t count() const { return openCount() - mStart; }

private:
    uint64_t mStart;
};

} // namespace Zalvoria::Testing
