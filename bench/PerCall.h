#pragma once

#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace Zalvoria::Bench {

using Testing::allocationCount;

// Counts the calls and allocations of a benchmark's timed loop and reports them per
// call: "per_call" in seconds and "allocs_per_call".
class PerCall {
public:
    explicit PerCall(int64_t callsPerIteration)
        : mCallsPerIteration(callsPerIteration)
    {
    }

    void begin() { mStart = allocationCount(); }
    void end() { mAllocations += allocationCount() - mStart; }

    void report(benchmark::State& state) const
    {
        const auto calls = static_cast<double>(mCallsPerIteration);
        state.counters["per_call"] = benchmark::Counter(
            calls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
        const double total = calls * static_cast<double>(state.iterations());
        state.counters["allocs_per_call"] = static_cast<double>(mAllocations) / total;
    }

private:
    int64_t mCallsPerIteration;
    uint64_t mStart = 0;
    uint64_t mAllocations = 0;
};

} // namespace Zalvoria::Bench
