#include "interface/Result.h"
#include "menu/MenuCommand.h"

#include <gtest/gtest.h>

#include <string>

namespace Zalvoria::Menu {
namespace {

// A value loaded from a settings file is written back as it was loaded, so that a
// saved file loads into the same settings again.
TEST(MenuCommandLoad, ALoadedValueIsSavedAsItWasLoaded)
{
    struct Case {
        const char* content;
        int32_t value;
    } cases[] = {
        /* 0*/ {"7", 7},
        /* 1*/ {"2147483647", 2147483647},
        /* 2*/ {"2147483648", 0}, // low 32 bits negative
        /* 3*/ {"4294967295", 0},
        /* 4*/ {"4294967298", 2}, // low 32 bits 2
        /* 5*/ {"99999999999999999999999999999991", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        MenuCommand table(kDebugMenuSpec);
        const std::string line = std::string("<DBG cm=\"WRNSAME\">") + c.content + "</DBG>";
        ASSERT_EQ(table.loadValues(line.c_str(), 2000), kSuccess);
        EXPECT_EQ(table.valueAt(1), c.value);

        char saved[64];
        ASSERT_EQ(table.saveValues(saved, sizeof saved), kSuccess);
        ASSERT_EQ(table.loadValues(saved, sizeof saved), kSuccess);
        EXPECT_EQ(table.valueAt(1), c.value);
        EXPECT_EQ(saved, "<DBG cm=\"WRNSAME\">" + std::to_string(c.value) + "</DBG>");
    }
}

} // namespace
} // namespace Zalvoria::Menu
