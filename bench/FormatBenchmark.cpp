#include "Corpus.h"
#include "OutputForms.h"
#include "PerCall.h"

#include "interface/Library.h"

#include <benchmark/benchmark.h>

#include <string>

namespace Zalvoria::Bench {

namespace {

constexpr int32_t kOutputCapacity = 512;

using FormatCall = int32_t (*)(const CorpusEntry& entry, char* output, int32_t capacity);

int32_t formatElementString(const CorpusEntry& entry, char* output, int32_t capacity)
{
    return loadedLibrary().registry().formatter().formatElementString(
        entry.data.data(), static_cast<int32_t>(entry.data.size()), output, capacity);
}

// Formats every entry the form applies to, on the library the exported functions use.
void formatCorpus(benchmark::State& state, const OutputForm& form, FormatCall call)
{
    applyForm(loadedLibrary().registry().settings(), form);
    const std::vector<CorpusEntry> entries = form.entries();
    char output[kOutputCapacity];
    for (const CorpusEntry& entry : entries) {
        if (call(entry, output, kOutputCapacity) <= 0) {
            state.SkipWithError((std::string("not formatted: ") + entry.name).c_str());
            return;
        }
    }
    PerCall perCall(static_cast<int64_t>(entries.size()));
    for (auto _ : state) {
        perCall.begin();
        for (const CorpusEntry& entry : entries) {
            benchmark::DoNotOptimize(call(entry, output, kOutputCapacity));
            benchmark::ClobberMemory();
        }
        perCall.end();
    }
    perCall.report(state);
}

bool registerAll()
{
    for (const OutputForm& form : outputForms()) {
        benchmark::RegisterBenchmark(
            (std::string("Gs1Formatter/") + form.name).c_str(), formatCorpus, form, &formatElementString);
    }
    return true;
}

const bool gRegistered = registerAll();

} // namespace

} // namespace Zalvoria::Bench
