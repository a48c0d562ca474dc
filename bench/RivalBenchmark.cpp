/*
 * Times zxing-cpp on the same corpus and with the same per-call counters as the library's own
 * benchmarks, after checking that its text matches the expected one.
 */
#include "Corpus.h"
#include "PerCall.h"
#include "ZxingHri.h"

#include <benchmark/benchmark.h>

namespace Zalvoria::Bench {

namespace {

// zxing-cpp's conversion of the whole corpus to the parentheses form, the rival of
// Gs1Formatter/parentheses and ZalMenuGs1Format/parentheses.
void zxingParentheses(benchmark::State& state)
{
    const std::vector<CorpusEntry>& entries = corpus();
    for (const CorpusEntry& entry : entries) {
        if (ZXing::HRIFromGS1(entry.data) != entry.parentheses) {
            state.SkipWithError((std::string("not converted: ") + entry.name).c_str());
            return;
        }
    }
    PerCall perCall(static_cast<int64_t>(entries.size()));
    for (auto _ : state) {
        perCall.begin();
        for (const CorpusEntry& entry : entries) {
            // The string is created and destroyed inside the timed loop, so the cost of returning
            // the text this way, with its allocations, counts towards each call.
            std::string text = ZXing::HRIFromGS1(entry.data);
            benchmark::DoNotOptimize(text.data());
            benchmark::ClobberMemory();
        }
        perCall.end();
    }
    perCall.report(state);
}

BENCHMARK(zxingParentheses)->Name("ZxingHRIFromGS1/parentheses");

} // namespace

} // namespace Zalvoria::Bench
