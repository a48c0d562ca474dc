#include "DiscardingTrace.h"
#include "PerCall.h"

#include "interface/Library.h"
#include "interface/Result.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace Zalvoria::Bench {

namespace {

// Ten commands of the kinds a configuration program sends: value commands of each
// menu, and a GS1 prefix entered as two byte sequences (the symbology list, then the
// affix). A line of n commands repeats them; 10 and 100 end with a whole entry.
const char* const kCommands[] = {
    "GS1AIENA2",
    "KBDALT1",
    "GS1FNCENA0",
    "DBGWRNSAME1",
    "GS1GTINENA0",
    "PREBK2",
    "K475331K",
    "MNUSAV",
    "K0241K",
    "MNUSAV",
};
constexpr int64_t kBlockSize = sizeof kCommands / sizeof kCommands[0];

std::string commandLine(int64_t commands)
{
    std::string line;
    for (int64_t i = 0; i < commands; ++i) {
        if (i > 0)
            line += ';';
        line += kCommands[i % kBlockSize];
    }
    return line;
}

// A line of state.range(0) commands on a library of its own, whose debug menu
// traces into nothing. The settings are refreshed once per line.
void executeCommandLine(benchmark::State& state)
{
    DiscardingTrace trace;
    auto library = std::make_unique<Library>(trace);
    const std::string line = commandLine(state.range(0));
    if (library->executeCommand(line.c_str()) != kSuccess) {
        state.SkipWithError(("refused: " + line).c_str());
        return;
    }
    PerCall perCall(1);
    for (auto _ : state) {
        perCall.begin();
        benchmark::DoNotOptimize(library->executeCommand(line.c_str()));
        perCall.end();
    }
    perCall.report(state);
    state.counters["per_command"] = benchmark::Counter(static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetComplexityN(state.range(0));
}

BENCHMARK(executeCommandLine)->Name("ExecuteCommand")->Arg(1)->Arg(10)->Arg(100)->Complexity(benchmark::oN);

} // namespace

} // namespace Zalvoria::Bench
