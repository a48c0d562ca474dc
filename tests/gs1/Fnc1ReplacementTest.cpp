#include "gs1/Fnc1Replacement.h"
#include "interface/Result.h"

#include <gtest/gtest.h>

#include <string>

namespace Zalvoria::Gs1 {
namespace {

TEST(Fnc1Replacement, WritesTheGsNothingOrItsTextOfTheLengthItGives)
{
    struct Case {
        Fnc1Mode mode;
        std::string written;
    };
    const Case cases[] = {
        /* 0*/ {Fnc1Mode::Gs, "\x1d"},
        /* 1*/ {Fnc1Mode::Nothing, ""},
        /* 2*/ {Fnc1Mode::Text, "<FNC1>"},
        /* 3*/ {static_cast<Fnc1Mode>(9), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.mode));
        Fnc1Replacement replacement;
        replacement.mText.set("<FNC1>", 6);
        replacement.mMode = c.mode;
        const auto size = static_cast<int32_t>(c.written.size());
        EXPECT_EQ(replacement.replacementLength(), size);
        char buffer[8] = {'#', '#', '#', '#', '#', '#', '#', '#'};
        EXPECT_EQ(replacement.writeReplacement(buffer), buffer + size);
        EXPECT_EQ(std::string(buffer, 8), c.written + std::string(8 - c.written.size(), '#'));
    }
}

} // namespace
} // namespace Zalvoria::Gs1
