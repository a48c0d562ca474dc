#include "gs1/Gs1AiCode.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Zalvoria::Gs1 {
namespace {

constexpr int32_t kNoIndicator = Gs1AiCode::kNoDecimalIndicator;

TEST(Gs1AiCode, BuildsTheAiFromItsTextAndDigitCount)
{
    struct Case {
        const char* text;
        int32_t count;
        int32_t digitCount;
        const char* aiText;
        int32_t value;
        int32_t indicator;
    };
    const Case cases[] = {
        /* 0*/ {"310", 3, 4, "310", 310, 0}, // a family as the AI table names it
        /* 1*/ {"3103", 4, 4, "3103", 310, 3},
        /* 2*/ {"310A", 4, 4, "310A", 310, 0}, // a hexadecimal letter above 9 places no point
        /* 3*/ {"310f", 4, 4, "310f", 310, 0},
        /* 4*/ {"310.", 4, 4, "310.", 310, kNoIndicator},
        /* 5*/ {"31A3", 4, 4, "31A3", kNone, 3},
        /* 6*/ {"01", 2, 2, "01", 1, kNoIndicator},
        /* 7*/ {"1A", 2, 2, "1A", kNone, kNoIndicator},
        /* 8*/ {"37", 2, 2, "37", 37, kNoIndicator}, // only three and four digits carry one
        /* 9*/ {"8200", 4, 4, "8200", 8200, kNoIndicator},
        /*10*/ {"01", 3, 3, "", kNone, kNoIndicator}, // the text is shorter than the count
        /*11*/ {nullptr, 2, 2, "", kNone, kNoIndicator},
        /*12*/ {"12345", 5, 5, "", 12345, kNoIndicator}, // no room for five digits
        /*13*/ {"3103", 0, 0, "", kNone, kNoIndicator},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.text ? c.text : "(null)") << "/" << c.count);
        const Gs1AiCode code(c.text, c.count);
        EXPECT_EQ(code.digitCount(), c.digitCount);
        EXPECT_STREQ(code.text(), c.aiText);
        EXPECT_EQ(code.value(), c.value);
        EXPECT_EQ(code.decimalIndicator(), c.indicator);
    }
}

TEST(Gs1AiCode, StartsWithoutAnAi)
{
    const Gs1AiCode code;
    EXPECT_EQ(code.digitCount(), 0);
    EXPECT_STREQ(code.text(), "");
    EXPECT_EQ(code.value(), kNone);
    EXPECT_EQ(code.decimalIndicator(), kNoIndicator);
}

TEST(Gs1AiCode, ValuesNameMeasureFamiliesByThreeDigits)
{
    struct Case {
        const char* text;
        int32_t count;
        int32_t value;
    };
    const Case cases[] = {
        /* 0*/ {"3103", 4, 310},
        /* 1*/ {"3103", 3, 310},
        /* 2*/ {"3103", 2, 31},
        /* 3*/ {"00", 2, 0},
        /* 4*/ {"01A", 3, kNone},
        /* 5*/ {"8200", 4, 8200},
        /* 6*/ {"3", 4, kNone}, // stops at the NUL
        /* 7*/ {"12", 0, kNone},
        /* 8*/ {"12", -1, kNone},
        /* 9*/ {nullptr, 2, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.text ? c.text : "(null)") << "/" << c.count);
        EXPECT_EQ(aiValueOf(c.text, c.count), c.value);
    }
}

TEST(Gs1AiCode, TheFirstTwoCharactersGiveTheDigitCount)
{
    struct Case {
        const char* text;
        int32_t length;
        int32_t digitCount;
    };
    const Case cases[] = {
        /* 0*/ {"00", 2, 2},
        /* 1*/ {"10", 2, 2},
        /* 2*/ {"21", 2, 2},
        /* 3*/ {"30", 2, 2},
        /* 4*/ {"37", 2, 2},
        /* 5*/ {"90", 2, 2},
        /* 6*/ {"20", 2, 2},
        /* 7*/ {"22", 2, 2},
        /* 8*/ {"23", 2, 3},
        /* 9*/ {"41", 2, 3},
        /*10*/ {"31", 2, 4},
        /*11*/ {"39", 2, 4},
        /*12*/ {"70", 2, 4},
        /*13*/ {"80", 2, 4},
        /*14*/ {"50", 2, kNone},
        /*15*/ {"60", 2, kNone},
        /*16*/ {"A1", 2, kNone},
        /*17*/ {"\x1d", 1, kNone},
        /*18*/ {"2", 1, 3}, // no second character: not 0 to 2
        /*19*/ {"31", 1, 4}, // the second character lies beyond the length
        /*20*/ {"", 0, kNone},
        /*21*/ {nullptr, 2, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        EXPECT_EQ(aiLengthForPrefix(c.text, c.length), c.digitCount);
    }
}

} // namespace
} // namespace Zalvoria::Gs1
