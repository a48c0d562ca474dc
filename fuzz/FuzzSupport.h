#pragma once

#include "interface/TraceSink.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace Zalvoria::Fuzzing {

// Takes the debug menu's trace and drops it: a fuzzer runs millions of lines.
class SilentTrace final : public TraceSink {
public:
    void writeLine(const char*, const char*) override { }
};

// The input cut at each line feed into at most `maxLines` texts; the last one takes
// the rest. A NUL inside a piece ends that text where the library will see it end.
inline std::vector<std::string> splitLines(const uint8_t* data, size_t size, size_t maxLines)
{
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n' && lines.size() < maxLines)
            lines.emplace_back();
        else
            lines.back().push_back(static_cast<char>(data[i]));
    }
    return lines;
}

// A broken property: say which, and stop the way a crash stops, so that the fuzzer
// keeps the input and a replay test fails.
[[noreturn]] inline void fail(const char* property)
{
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

inline void require(bool holds, const char* property)
{
    if (!holds)
        fail(property);
}

} // namespace Zalvoria::Fuzzing
