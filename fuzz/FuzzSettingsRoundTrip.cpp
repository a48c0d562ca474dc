// Command lines, then the settings file they leave: each input's lines are executed on
// an engine of its own, whatever state they reach is written to bytes, loaded into a
// fresh engine and written again, and must come out the same; a snapshot taken and
// restored elsewhere must give the same bytes too.
#include "FuzzSupport.h"

#include "interface/Engine.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

using Zalvoria::Fuzzing::require;

constexpr size_t kMaxLines = 8;

// The settings file's bytes; every state the lines reach must write whole.
std::string settingsFile(Zalvoria::Engine& engine)
{
    static char buffer[Zalvoria::kSettingsFileCapacity];
    Zalvoria::BufferSink sink(buffer, sizeof buffer);
    require(engine.writeTo(sink) == Zalvoria::kSuccess, "every state writes its settings file");
    return std::string(buffer, static_cast<size_t>(sink.length()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Zalvoria::Fuzzing::SilentTrace trace;
    static Zalvoria::SettingsSnapshot snapshot;
    const auto engine = std::make_unique<Zalvoria::Engine>(trace);
    for (const std::string& line : Zalvoria::Fuzzing::splitLines(data, size, kMaxLines))
        engine->execute(line.c_str());
    const std::string first = settingsFile(*engine);

    const auto loaded = std::make_unique<Zalvoria::Engine>(trace);
    require(loaded->loadFromBytes(first.data(), static_cast<int32_t>(first.size())) == Zalvoria::kSuccess,
        "a written file loads");
    require(settingsFile(*loaded) == first, "write, load, write gives the same file");

    engine->takeSnapshot(snapshot);
    loaded->restore(snapshot);
    require(settingsFile(*loaded) == first, "a restored snapshot writes the same file");
    return 0;
}
