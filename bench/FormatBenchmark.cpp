#include "Corpus.h"
#include "OutputForms.h"
#include "PerCall.h"

#include "interface/Library.h"
#include "zalmenu/zalmenu.h"

#include <benchmark/benchmark.h>

#include <string>

namespace Zalvoria::Bench {

namespace {

constexpr int32_t kOutputCapacity = 512;

using FormatCall = int32_t (*)(const CorpusEntry& entry, char* output, int32_t capacity);

int32_t formatElementString(const CorpusEntry& entry, char* output, int32_t capacity)
{
    Gs1::FormatResult result;
    return loadedLibrary().formatter().formatElementString(
        entry.data.data(), static_cast<int32_t>(entry.data.size()), output, capacity, result);
}

// The hot path: what a host calls for every scan it previews.
int32_t gs1Format(const CorpusEntry& entry, char* output, int32_t capacity)
{
    return ZalMenuGs1Format(output, capacity, entry.data.data(), static_cast<int32_t>(entry.data.size()));
}

// Formats every entry the form applies to, on the library the exported functions use.
void formatCorpus(benchmark::State& state, const OutputForm& form, FormatCall call)
{
    if (ZalMenuExecuteCommand(form.commands) != 0) {
        state.SkipWithError((std::string("refused: ") + form.commands).c_str());
        return;
    }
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

// The parentheses form between a GS1 prefix of 0x02 'A' and a suffix of CR LF.
void formatCorpusFramed(benchmark::State& state)
{
    if (ZalMenuExecuteCommand(kFramingCommands) != 0) {
        state.SkipWithError("affixes refused");
        return;
    }
    formatCorpus(state, outputForm("parentheses"), &gs1Format);
    ZalMenuExecuteCommand(kUnframingCommands);
}

bool registerAll()
{
    for (const OutputForm& form : outputForms()) {
        benchmark::RegisterBenchmark(
            (std::string("ZalMenuGs1Format/") + form.name).c_str(), formatCorpus, form, &gs1Format);
    }
    benchmark::RegisterBenchmark("ZalMenuGs1Format/parentheses_framed", formatCorpusFramed);
    for (const OutputForm& form : outputForms()) {
        benchmark::RegisterBenchmark(
            (std::string("Gs1Formatter/") + form.name).c_str(), formatCorpus, form, &formatElementString);
    }
    return true;
}

const bool gRegistered = registerAll();

} // namespace

} // namespace Zalvoria::Bench
