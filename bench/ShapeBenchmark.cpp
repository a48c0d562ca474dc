// ZalMenuGs1Format and zxing-cpp's HRIFromGS1 side by side on the label shapes scans
// carry, from an SSCC alone to ten AIs: each iteration times a block of calls of one,
// then of the other, so that both see the same machine; the counters give each one's
// time per call and their ratio.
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

// Times kBlock calls of `call` on the data, adding to `total`.
template <typename Call> void timeBlock(Clock::duration& total, Call&& call)
{
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kBlock; ++i)
        call();
    total += Clock::now() - start;
}

void sideBySide(benchmark::State& state, const std::string& data)
{
    const std::string parentheses = ZXing::HRIFromGS1(data);
    char output[kOutputCapacity];
    const auto length = static_cast<int32_t>(data.size());
    const int32_t written = ZalMenuGs1Format(output, kOutputCapacity, data.data(), length);
    if (parentheses.empty() || written < 0
        || std::string(output, static_cast<size_t>(written)) != parentheses) {
        state.SkipWithError("the two do not give the same text");
        return;
    }
    Clock::duration ours{};
    Clock::duration theirs{};
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = allocationCount();
        timeBlock(ours, [&] {
            benchmark::DoNotOptimize(ZalMenuGs1Format(output, kOutputCapacity, data.data(), length));
            benchmark::ClobberMemory();
        });
        allocations += allocationCount() - before;
        timeBlock(theirs, [&] {
            std::string text = ZXing::HRIFromGS1(data);
            benchmark::DoNotOptimize(text.data());
            benchmark::ClobberMemory();
        });
    }
    const double calls = static_cast<double>(state.iterations()) * kBlock;
    state.counters["zalmenu_ns"] = seconds(ours) / calls * 1e9;
    state.counters["zxing_ns"] = seconds(theirs) / calls * 1e9;
    state.counters["ratio"] = seconds(ours) / seconds(theirs);
    state.counters["allocs_per_call"] = static_cast<double>(allocations) / calls;
}

bool registerAll()
{
    for (const Shape& shape : kShapes) {
        benchmark::RegisterBenchmark((std::string("Shape/") + shape.name).c_str(),
            [data = Testing::gs(shape.data)](benchmark::State& state) {
                ZalMenuExecuteCommand(kParenthesesForm);
                sideBySide(state, data);
            });
    }
    for (int count = 1; count <= 10; ++count) {
        benchmark::RegisterBenchmark((std::string("AiCount/") + std::to_string(count)).c_str(),
            [data = Testing::gs(firstAis(count))](benchmark::State& state) {
                ZalMenuExecuteCommand(kParenthesesForm);
                sideBySide(state, data);
            });
    }
    return true;
}

const bool gRegistered = registerAll();

} // namespace

} // namespace Zalvoria::Bench
