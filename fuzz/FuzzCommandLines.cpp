// Command lines from outside: each input is a few lines executed one after another on
// a library of its own, so that no input depends on an earlier one, with a format
// request after each line.
#include "FuzzSupport.h"

#include "interface/Library.h"
#include "interface/Result.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

using Zalvoria::Fuzzing::require;
using Reason = Zalvoria::LineFailure::Reason;

constexpr size_t kMaxLines = 8;

// The settings file's bytes, or "" when they do not fit.
std::string settingsText(Zalvoria::Library& library)
{
    static char buffer[1 << 16];
    Zalvoria::BufferSink sink(buffer, sizeof buffer);
    if (library.writeTo(sink) != Zalvoria::kSuccess)
        return "";
    return std::string(buffer, static_cast<size_t>(sink.length()));
}

// GS1 data under whatever the lines set: the text fits the capacity, ends with a NUL
// where the result says, and nothing behind the buffer changes.
void formatRequest(Zalvoria::Library& library)
{
    static const char data[] = "0104912345678904"
                               "10ABC123\x1d"
                               "3103001250";
    constexpr int32_t kCapacity = 128;
    constexpr int32_t kGuard = 16;
    char output[kCapacity + kGuard];
    std::memset(output, 0x5A, sizeof output);
    const int32_t result = library.gs1Format(output, kCapacity, data, sizeof data - 1);
    for (int32_t i = kCapacity; i < kCapacity + kGuard; ++i)
        require(output[i] == 0x5A, "nothing is written past the capacity");
    require(result >= -1 && result < kCapacity, "a request gives -1 or a length that fits");
    if (result >= 0)
        require(std::strlen(output) == static_cast<size_t>(result), "the result is the text's length");
}

void executeLine(Zalvoria::Library& library, const std::string& line)
{
    const std::string before = settingsText(library);
    const int32_t result = library.executeCommand(line.c_str());
    require(result == Zalvoria::kSuccess || result == Zalvoria::kFailure, "a line gives 0 or 1");

    const auto& failure = library.menus().lastFailure();
    require((result == Zalvoria::kSuccess) == (failure.reason == Reason::None), "0 exactly when no failure");
    if (result == Zalvoria::kFailure) {
        require(failure.position >= 0 && static_cast<size_t>(failure.position) <= line.size(),
            "a failure lies within the line");
        // Checking a command changes nothing, so a line whose first command no menu
        // took leaves every setting as it was.
        if (failure.reason == Reason::Unrecognised && failure.position == 0)
            require(settingsText(library) == before, "a refused first command changes nothing");
    }
    require(library.itemCount() == 2, "the item count stays");
    formatRequest(library);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Zalvoria::Fuzzing::SilentTrace trace;
    const auto library = std::make_unique<Zalvoria::Library>(trace);
    for (const std::string& line : Zalvoria::Fuzzing::splitLines(data, size, kMaxLines))
        executeLine(*library, line);
    return 0;
}
