// Settings files from outside, read as check reads them: each input is loaded from
// bytes on an engine of its own and its lines worded, which must end and name only
// lines the file has; whatever the load left is then written, and that file, loaded
// again, must load as it says.
#include "FuzzSupport.h"

#include "FileWarnings.h"
#include "LoadedLines.h"
#include "StringSink.h"

#include "Engine.h"

#include <memory>
#include <string>

namespace {

using Zalvoria::Fuzzing::require;
using Zalvoria::Tool::FileWarning;
using Zalvoria::Tool::fileWarnings;
using Zalvoria::Tool::LoadedLines;

// The warnings of a load of the bytes on a fresh engine, which is left as loaded.
std::vector<FileWarning> load(Zalvoria::Engine& engine, const std::string& bytes, LoadedLines& read)
{
    const bool loaded
        = engine.loadFromBytes(bytes.data(), static_cast<int32_t>(bytes.size()), &read) == Zalvoria::kSuccess;
    return fileWarnings(read, engine.settings(), loaded ? -1 : engine.lastFileFailure().menu);
}

} // namespace

// The loader finds elements with strstr, whose checked form measures the rest of the
// line at each call: files of long lines would take seconds a run.
extern "C" const char* __asan_default_options()
{
    return "intercept_strstr=0";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Zalvoria::Fuzzing::SilentTrace trace;
    if (size > static_cast<size_t>(Zalvoria::kSettingsFileCapacity))
        return 0;
    const auto engine = std::make_unique<Zalvoria::Engine>(trace);
    LoadedLines read;
    for (const FileWarning& warning :
        load(*engine, std::string(reinterpret_cast<const char*>(data), size), read))
        require(warning.line >= 1 && static_cast<size_t>(warning.line) <= read.lines().size()
                && !warning.words.empty(),
            "each warning names a line of the file");

    std::string written;
    Zalvoria::Tool::StringSink sink(written);
    require(engine->writeTo(sink) == Zalvoria::kSuccess, "whatever a load left is written");
    const auto again = std::make_unique<Zalvoria::Engine>(trace);
    LoadedLines readAgain;
    require(load(*again, written, readAgain).empty(), "a file the library writes loads as it says");
    require(
        again->lastFileFailure().step == Zalvoria::SettingsFileFailure::Step::None, "a written file loads");
    return 0;
}
