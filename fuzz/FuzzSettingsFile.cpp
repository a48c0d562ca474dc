// Settings files from outside: each input is loaded as a file on a library of its
// own; what that library then writes must load again and be written back unchanged.
#include "FuzzSupport.h"

#include "interface/Library.h"
#include "interface/Result.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

using Zalvoria::Fuzzing::require;

// One scratch directory for the whole run, removed when the process ends. A file
// system in memory, where there is one, makes the writer's syncs cost nothing.
class ScratchDirectory {
public:
    ScratchDirectory()
    {
        std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        pattern += "/zalmenu-fuzz-XXXXXX";
        require(mkdtemp(pattern.data()) != nullptr, "a scratch directory can be made");
        mPath = pattern;
    }
    ~ScratchDirectory()
    {
        for (const char* name : {"/input.xml", "/first.xml", "/second.xml"})
            unlink((mPath + name).c_str());
        rmdir(mPath.c_str());
    }
    std::string path(const char* name) const { return mPath + "/" + name; }

private:
    std::string mPath;
};

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

// The loader finds the n-th element of a line by searching it from its start with
// strstr, whose checked form measures the rest of the line at each call: a file of
// the longest lines would take seconds a run instead of milliseconds.
extern "C" const char* __asan_default_options()
{
    return "intercept_strstr=0";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Zalvoria::Fuzzing::SilentTrace trace;
    static const ScratchDirectory scratch;
    const std::string input = scratch.path("input.xml");
    const std::string first = scratch.path("first.xml");
    const std::string second = scratch.path("second.xml");
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        require(out.good(), "the input can be written");
    }

    const auto library = std::make_unique<Zalvoria::Library>(trace);
    const int32_t loaded = library->loadFromFile(input.c_str());
    require(loaded == Zalvoria::kSuccess || loaded == Zalvoria::kFailure, "a load gives 0 or 1");
    // The same bytes loaded from memory do the same.
    const auto fromBytes = std::make_unique<Zalvoria::Library>(trace);
    const int32_t loadedFromBytes = size > static_cast<size_t>(Zalvoria::kSettingsFileCapacity)
        ? Zalvoria::kFailure
        : fromBytes->loadFromBytes(reinterpret_cast<const char*>(data), static_cast<int32_t>(size));
    require(loadedFromBytes == loaded, "a load from bytes gives what a load of the file gives");

    // Whatever a file left in the menus, even after a failed load, is saved whole.
    require(library->writeToFile(first.c_str()) == Zalvoria::kSuccess, "the settings can be written");
    require(library->loadFromFile(first.c_str()) == Zalvoria::kSuccess, "a written file loads");
    require(library->writeToFile(second.c_str()) == Zalvoria::kSuccess, "a loaded file can be written");
    require(readBytes(first) == readBytes(second), "write, load, write gives the same file");
    require(fromBytes->writeToFile(second.c_str()) == Zalvoria::kSuccess, "the settings can be written");
    require(readBytes(first) == readBytes(second), "a load from bytes leaves what a load of the file leaves");
    return 0;
}
