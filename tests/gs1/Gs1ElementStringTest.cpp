#include "gs1/Gs1ElementString.h"
#include "gs1/AiRegistry.h"
#include "gs1/FieldText.h"
#include "interface/Result.h"
#include "support/Gs1Text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace Zalvoria::Gs1 {
namespace {

// The table's row of the AI, with another field length where a test needs one.
AiRow rowOf(const char* ai, int32_t fieldLength = 0)
{
    const AiRow* row = AiRegistry::findDefinition(aiValueOf(ai, static_cast<int32_t>(std::strlen(ai))));
    if (!row) {
        ADD_FAILURE() << "no row for AI " << ai;
        return kAiTable[0];
    }
    AiRow changed = *row;
    changed.length = fieldLength > 0 ? fieldLength : row->length;
    return changed;
}

// The element string of `row`'s AI `ai` followed by `field`, as the parse finds it.
struct Element {
    Element(const AiRow& row, std::string ai, std::string field)
        : data(std::move(ai) + field)
        , element{data.data(), static_cast<int32_t>(field.size()), static_cast<int16_t>(&row - kAiTable),
              static_cast<uint8_t>(data.size() - field.size()), false}
    {
    }
    std::string data;
    Gs1ElementString element;
};

std::string shown(const Element& e, bool fullDate, bool decimalPoint)
{
    char decimal[kDecimalTextCapacity];
    const TextRun run = shownField(kAiTable[e.element.position], e.element, fullDate, decimalPoint, decimal);
    return std::string(run.text, static_cast<size_t>(run.length));
}

TEST(Gs1ElementString, TakesItsFieldByTheLengthRule)
{
    using Testing::gs;
    const std::string max20(20, 'S');
    const std::string over20 = max20 + "T";
    struct Case {
        bool variable;
        int32_t fieldLength;
        std::string input;
        int32_t consumed; // -1: no field
        bool endedByGs;
    };
    const Case cases[] = {
        /* 0*/ {true, 20, gs("ABC^0104912345678904"), 4, true},
        /* 1*/ {true, 20, "ABC", 3, false},
        /* 2*/ {true, 20, max20, 20, false},
        /* 3*/ {true, 20, gs(max20 + "^21X"), 21, true},
        /* 4*/ {true, 20, over20, kNone, false}, // one more than the maximum ends the data
        /* 5*/ {true, 20, gs(over20 + "^21X"), kNone, false},
        /* 6*/ {true, 20, gs("^21X"), 1, true},
        /* 7*/ {true, 20, std::string("AB\0CD", 5), 5, false}, // the NUL the parse refuses
        /* 8*/ {false, 6, "240115", 6, false},
        /* 9*/ {false, 6, "24011510AB", 6, false},
        /*10*/ {false, 6, "24011", kNone, false},
        /*11*/ {false, 6, std::string("24") + '\0' + "115", 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        const AiRow row = rowOf(c.variable ? "10" : "00", c.fieldLength);
        const auto length = static_cast<int32_t>(c.input.size());
        const int32_t consumed = measureField(row, c.input.data(), length);
        EXPECT_EQ(consumed, c.consumed);
        EXPECT_EQ(endsWithGs(row, c.input.data(), consumed), c.endedByGs);
    }
}

TEST(Gs1ElementString, AFixedFieldThatGs1DoesNotPredefineTakesTheGsAfterIt)
{
    using Testing::gs;
    const std::string nsn = gs("1234567890123^10A");
    EXPECT_EQ(measureField(rowOf("7001"), nsn.data(), static_cast<int32_t>(nsn.size())), 14);
    EXPECT_TRUE(endsWithGs(rowOf("7001"), nsn.data(), 14));
    // A GTIN's length is predefined: what follows is the next AI.
    const std::string gtin = gs("04912345678904^10A");
    EXPECT_EQ(measureField(rowOf("01"), gtin.data(), static_cast<int32_t>(gtin.size())), 14);
    // A GS among a fixed field's characters is data.
    const std::string inside = gs("123456789012^");
    EXPECT_FALSE(endsWithGs(rowOf("7001"), inside.data(), 13));
}

TEST(Gs1ElementString, ADateLeavesOutAMissingDayOnlyWhenFullDatesAreOff)
{
    const AiRow& best = *AiRegistry::findDefinition(15);
    EXPECT_EQ(shown(Element(best, "15", "240100"), true, false), "240100");
    EXPECT_EQ(shown(Element(best, "15", "240100"), false, false), "2401");
    EXPECT_EQ(shown(Element(best, "15", "240115"), false, false), "240115");
    // Only the day counts.
    EXPECT_EQ(shown(Element(best, "15", "240010"), false, false), "240010");
}

TEST(Gs1ElementString, AMeasurePlacesTheDecimalPointItsAiGives)
{
    struct Case {
        const char* ai;
        const char* data;
        const char* decimal;
    };
    const Case cases[] = {
        /* 0*/ {"3103", "001250", "1.250"},
        /* 1*/ {"3100", "001250", "1250"},
        /* 2*/ {"3106", "001250", "0.001250"},
        /* 3*/ {"3109", "001250", "0.000001250"},
        /* 4*/ {"3102", "000000", "0.00"},
        /* 5*/ {"3100", "000000", "0"},
        /* 6*/ {"3105", "123456", "1.23456"},
        /* 7*/ {"3101", "000015", "1.5"},
        /* 8*/ {"310A", "001250", "1250"}, // an indicator above 9 places no point
        /* 9*/ {"310.", "001250", "1250"}, // nor does a character that is no digit
    };
    const AiRow& weight = *AiRegistry::findDefinition(310);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ai);
        const Element measure(weight, c.ai, c.data);
        EXPECT_EQ(shown(measure, true, false), c.data); // exactly as received while the point is off
        EXPECT_EQ(shown(measure, true, true), c.decimal);
    }
    // Amounts are written as they came, whatever the switch.
    const Element amount(*AiRegistry::findDefinition(392), "3922", "1250");
    EXPECT_EQ(shown(amount, true, true), "1250");
}

} // namespace
} // namespace Zalvoria::Gs1
