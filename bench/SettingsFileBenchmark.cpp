#include "DiscardingTrace.h"
#include "PerCall.h"

#include "interface/Library.h"
#include "interface/Result.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace Zalvoria::Bench {

namespace {

// A directory of its own for the benchmark's settings file, removed afterwards.
class ScratchDirectory {
public:
    ScratchDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zalmenu-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        mPath = pattern;
    }
    ~ScratchDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    std::string file(const char* name) const { return (mPath / name).string(); }

private:
    std::filesystem::path mPath;
};

// Settings away from their defaults, so that the file says something: an XML style,
// the order list 01,10 and a GS1 prefix.
constexpr const char* kSettings = "KBDALT2;DBGWRNSAME1;GS1AIENA3;GS1ORDBK2;K30312C3130K;MNUSAV;"
                                  "PREBK2;K475331K;MNUSAV;K0241K;MNUSAV";

// A write replaces the file through a synced temporary file, so it measures the disk
// as much as the library, and is timed by the clock on the wall.
void writeSettingsFile(benchmark::State& state)
{
    DiscardingTrace trace;
    auto library = std::make_unique<Library>(trace);
    ScratchDirectory directory;
    const std::string path = directory.file("settings.xml");
    if (library->executeCommand(kSettings) != kSuccess) {
        state.SkipWithError("settings refused");
        return;
    }
    PerCall perCall(1);
    for (auto _ : state) {
        perCall.begin();
        if (library->writeToFile(path.c_str()) != kSuccess) {
            state.SkipWithError("not written");
            break;
        }
        perCall.end();
    }
    perCall.report(state);
}

void loadSettingsFile(benchmark::State& state)
{
    DiscardingTrace trace;
    auto library = std::make_unique<Library>(trace);
    ScratchDirectory directory;
    const std::string path = directory.file("settings.xml");
    if (library->executeCommand(kSettings) != kSuccess || library->writeToFile(path.c_str()) != kSuccess) {
        state.SkipWithError("not written");
        return;
    }
    PerCall perCall(1);
    for (auto _ : state) {
        perCall.begin();
        if (library->loadFromFile(path.c_str()) != kSuccess) {
            state.SkipWithError("not loaded");
            break;
        }
        perCall.end();
    }
    perCall.report(state);
}

BENCHMARK(writeSettingsFile)->Name("SettingsFile/write")->UseRealTime();
BENCHMARK(loadSettingsFile)->Name("SettingsFile/load");

} // namespace

} // namespace Zalvoria::Bench
