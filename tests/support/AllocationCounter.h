#pragma once

#include <cstdint>

namespace Zalvoria::Testing {

// The heap allocations this process has made so far: every operator new and, with
// glibc or under a sanitizer, every malloc, calloc, realloc and aligned allocation,
// whichever library makes them. Link AllocationCounter.cpp into a program of its own.
uint64_t allocationCount();
// Whether malloc and its kin are counted, and not only operator new.
bool countsMalloc();

// The allocations made while it lives.
class AllocationScope {
public:
    AllocationScope()
        : mStart(allocationCount())
    {
    }
    uint64_t count() const { return allocationCount() - mStart; }

private:
    uint64_t mStart;
};

} // namespace Zalvoria::Testing
