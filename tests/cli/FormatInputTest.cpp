#include "FormatInput.h"

#include "SettingsView.h"
#include "interface/Library.h"
#include "support/CapturingTrace.h"

#include <gtest/gtest.h>

#include <memory>

namespace Zalvoria::Tool {
namespace {

class FormatInputTest : public testing::Test {
protected:
    Testing::CapturingTrace trace;
    std::unique_ptr<Library> library = std::make_unique<Library>(trace);
    FormatInput input;
};

TEST_F(FormatInputTest, MakesTheElementStringOfWhatAPersonPastes)
{
    struct {
        std::string typed;
        std::string elements;
        std::string aimId;
    } const cases[] = {
        /* 0*/ {"", "", ""},
        /* 1*/ {"0104912345678904", "0104912345678904", ""},
        /* 2*/
        {"10AB^0104912345678904",
            "10AB\x1d"
            "0104912345678904",
            ""},
        /* 3*/ {"]C10104912345678904", "0104912345678904", "C1"},
        /* 4*/ {"]d2", "", "d2"},
        /* 5*/ {"]Q3(10)A", "10A", "Q3"},
        // Not an identifier: a letter and a letter or digit must follow "]".
        /* 6*/ {"]1C0104", "]1C0104", ""},
        /* 7*/ {"]C", "]C", ""},
        // The bracketed form, with GS only where FNC1 must end a field.
        /* 8*/
        {"(01)04912345678904(10)ABC123(17)240100",
            "010491234567890410ABC123\x1d"
            "17240100",
            ""},
        /* 9*/
        {"(10)ABC(21)X",
            "10ABC\x1d"
            "21X",
            ""},
        /*10*/
        {"(8005)123456(3103)000250",
            "8005123456\x1d"
            "3103000250",
            ""},
        /*11*/ {"(3103)000250(8005)123456", "31030002508005123456", ""},
        /*12*/
        {"(99)A\\(B)(10)^",
            "99A(B)\x1d"
            "10\x1d",
            ""},
        // An AI the registry lacks is left to the formatter, and ended by GS.
        /*13*/
        {"(14)1(10)A",
            "141\x1d"
            "10A",
            ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        ASSERT_TRUE(input.read(cases[i].typed, '^', SettingsView(*library))) << input.why();
        EXPECT_EQ(input.elementString(), cases[i].elements);
        EXPECT_EQ(input.aimId(), cases[i].aimId);
        EXPECT_EQ(input.typed(), cases[i].typed);
    }
}

TEST_F(FormatInputTest, PlacesPositionsWhereTheyWereTyped)
{
    ASSERT_TRUE(input.read("]C1(01)04912345678904(10)ABC(21)1", '^', SettingsView(*library)));
    EXPECT_EQ(input.typedPosition(0), 3);
    EXPECT_EQ(input.typedPosition(16), 21);
    EXPECT_EQ(input.typedPosition(22), 28);
    ASSERT_TRUE(input.read("]C10104912345678904", '^', SettingsView(*library)));
    EXPECT_EQ(input.typedPosition(16), 19);
    ASSERT_TRUE(input.read("0104912345678904", '^', SettingsView(*library)));
    EXPECT_EQ(input.typedPosition(16), 16);
}

TEST_F(FormatInputTest, RefusesABrokenBracketedFormWithTheReason)
{
    struct {
        std::string typed;
        std::string why;
    } const cases[] = {
        /* 0*/ {"(01", "the '(' at position 0 opens an AI that no ')' closes"},
        /* 1*/ {"(10)A(21", "the '(' at position 5 opens an AI that no ')' closes"},
        /* 2*/ {"()1", "'()' at position 0 is not an AI: an AI is 2 to 4 digits"},
        /* 3*/ {"(1A)1", "'(1A)' at position 0 is not an AI: an AI is 2 to 4 digits"},
        /* 4*/ {"(12345)1", "'(12345)' at position 0 is not an AI: an AI is 2 to 4 digits"},
        /* 5*/ {"(010)1", "'(010)' at position 0 is not an AI: an AI that begins with 01 has 2 digits"},
        /* 6*/ {"]C1(800)1", "'(800)' at position 3 is not an AI: an AI that begins with 80 has 4 digits"},
        /* 7*/ {"(01)123", "AI (01) at position 0 needs 14 characters, 3 follow"},
        /* 8*/ {"(10)A(17)2401011", "AI (17) at position 5 takes 6 characters, 7 follow"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        EXPECT_FALSE(input.read(cases[i].typed, '^', SettingsView(*library)));
        EXPECT_EQ(input.why(), cases[i].why);
    }
}

} // namespace
} // namespace Zalvoria::Tool
