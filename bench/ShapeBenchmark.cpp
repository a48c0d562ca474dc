// ZalMenuGs1Format and zxing-cpp's HRIFromGS1 side by side on the label shapes scans
// carry, from an SSCC alone to ten AIs, and on the corpus of label element strings:
// each iteration times a block of calls of one, then of the other, so that both see the
// same machine; the counters give each one's time per call and their ratio.
#include "Corpus.h"
#include "PerCall.h"
#include "Shapes.h"
#include "ZxingHri.h"

#include "support/Gs1Text.h"
#include "zalmenu/zalmenu.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace Zalvoria::Bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int32_t kOutputCapacity = 512;
constexpr int kBlock = 256;

double seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// Times kBlock passes of `call` over the element strings, adding to `total`.
template <typename Call>
void timeBlock(Clock::duration& total, const std::vector<std::string>& strings, Call&& call)
{
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kBlock; ++i) {
        for (const std::string& data : strings)
            call(data);
    }
    total += Clock::now() - start;
}

// Whether both give the same text for every element string.
bool giveTheSameText(const std::vector<std::string>& strings)
{
    char output[kOutputCapacity];
    for (const std::string& data : strings) {
        const std::string parentheses = ZXing::HRIFromGS1(data);
        const int32_t written
            = ZalMenuGs1Format(output, kOutputCapacity, data.data(), static_cast<int32_t>(data.size()));
        if (parentheses.empty() || written < 0
            || std::string(output, static_cast<size_t>(written)) != parentheses)
            return false;
    }
    return true;
}

void sideBySide(benchmark::State& state, const std::vector<std::string>& strings)
{
    ZalMenuExecuteCommand(kParenthesesForm);
    if (!giveTheSameText(strings)) {
        state.SkipWithError("the two do not give the same text");
        return;
    }
    char output[kOutputCapacity];
    Clock::duration ours{};
    Clock::duration theirs{};
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = allocationCount();
        timeBlock(ours, strings, [&](const std::string& data) {
            benchmark::DoNotOptimize(
                ZalMenuGs1Format(output, kOutputCapacity, data.data(), static_cast<int32_t>(data.size())));
            benchmark::ClobberMemory();
        });
        allocations += allocationCount() - before;
        timeBlock(theirs, strings, [&](const std::string& data) {
            std::string text = ZXing::HRIFromGS1(data);
            benchmark::DoNotOptimize(text.data());
            benchmark::ClobberMemory();
        });
    }
    const double calls
        = static_cast<double>(state.iterations()) * kBlock * static_cast<double>(strings.size());
    state.counters["zalmenu_ns"] = seconds(ours) / calls * 1e9;
    state.counters["zxing_ns"] = seconds(theirs) / calls * 1e9;
    state.counters["ratio"] = seconds(ours) / seconds(theirs);
    state.counters["allocs_per_call"] = static_cast<double>(allocations) / calls;
}

void registerSideBySide(const std::string& name, std::vector<std::string> strings)
{
    benchmark::RegisterBenchmark(name.c_str(),
        [strings = std::move(strings)](benchmark::State& state) { sideBySide(state, strings); });
}

bool registerAll()
{
    for (const Shape& shape : kShapes)
        registerSideBySide(std::string("Shape/") + shape.name, {Testing::gs(shape.data)});
    for (int count = 1; count <= 10; ++count)
        registerSideBySide("AiCount/" + std::to_string(count), {Testing::gs(firstAis(count))});
    std::vector<std::string> corpusData;
    for (const CorpusEntry& entry : corpus())
        corpusData.push_back(entry.data);
    registerSideBySide("Corpus/parentheses", std::move(corpusData));
    return true;
}

const bool gRegistered = registerAll();

} // namespace

} // namespace Zalvoria::Bench
