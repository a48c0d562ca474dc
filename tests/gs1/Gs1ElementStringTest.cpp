#include "gs1/Gs1Date.h"
#include "gs1/Gs1Dimension.h"
#include "gs1/Gs1PlainDefinitions.h"
#include "interface/Result.h"
#include "support/Gs1Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace Zalvoria::Gs1 {
namespace {

std::string output(const Gs1ElementString& definition)
{
    std::string text;
    for (int32_t i = 0; i < definition.outputLength(); ++i)
        text += definition.outputChar(i);
    return text;
}

// The table's row of the AI, with another field length where a test needs one.
AiRow rowOf(const char* ai, int32_t fieldLength = 0)
{
    for (const AiRow& row : kAiTable) {
        if (std::strcmp(row.ai, ai) == 0) {
            AiRow changed = row;
            changed.length = fieldLength > 0 ? fieldLength : row.length;
            return changed;
        }
    }
    ADD_FAILURE() << "no row for AI " << ai;
    return kAiTable[0];
}

std::string buffered(const Gs1ElementString& definition, int32_t count)
{
    std::string text;
    for (int32_t i = 0; i < count; ++i)
        text += definition.dataChar(i);
    return text;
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
        int32_t result;
        int32_t consumed;
        std::string buffer; // what the buffer holds afterwards; "OLD..." when unchanged
    };
    const Case cases[] = {
        /* 0*/ {true, 20, gs("ABC^0104912345678904"), kSuccess, 4, gs("ABC^")},
        /* 1*/ {true, 20, "ABC", kSuccess, 3, "ABC"},
        /* 2*/ {true, 20, max20, kSuccess, 20, max20},
        /* 3*/ {true, 20, gs(max20 + "^21X"), kSuccess, 21, gs(max20 + "^")},
        /* 4*/ {true, 20, over20, kFailure, kNone, "OLD"}, // one more than the maximum ends the data
        /* 5*/ {true, 20, gs(over20 + "^21X"), kFailure, kNone, "OLD"},
        /* 6*/ {true, 20, gs("^21X"), kSuccess, 1, gs("^")},
        /* 7*/ {true, 20, std::string("AB\0CD", 5), kFailure, 5, "OLD"}, // a NUL cannot be stored
        /* 8*/ {true, 40, std::string(35, 'L'), kFailure, 35, "OLD"}, // more than the buffer holds
        /* 9*/ {false, 6, "240115", kSuccess, 6, "240115"},
        /*10*/ {false, 6, "24011510AB", kSuccess, 6, "240115"},
        /*11*/ {false, 6, "24011", kFailure, kNone, "OLDOLD"},
        /*12*/ {false, 6, std::string("24") + '\0' + "115", kFailure, 6, "OLDOLD"},
        /*13*/ {false, 32, std::string(32, '9'), kFailure, kNone, ""}, // longer than any fixed field
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        Gs1VariableLength variableField;
        variableField.define(rowOf("10", c.fieldLength));
        Gs1FixedLength fixedField;
        fixedField.define(rowOf("00", c.fieldLength));
        Gs1ElementString& field = c.variable ? static_cast<Gs1ElementString&>(variableField) : fixedField;
        if (c.variable || c.fieldLength < 32) {
            const std::string old = c.variable ? "OLD" : "OLDOLD";
            ASSERT_EQ(field.parseData(old.data(), static_cast<int32_t>(old.size())), kSuccess);
        }

        EXPECT_EQ(field.parseData(c.input.data(), static_cast<int32_t>(c.input.size())), c.result);
        EXPECT_EQ(field.consumedLength(), c.consumed);
        EXPECT_EQ(buffered(field, static_cast<int32_t>(c.buffer.size()) + 1), c.buffer + '\0');
        if (c.result == kSuccess) {
            EXPECT_EQ(output(field), c.buffer);
        }
    }
}

TEST(Gs1ElementString, TakesTheAiTheParserFound)
{
    Gs1Dimension measure;
    measure.define(rowOf("310"));
    EXPECT_EQ(measure.aiLength(), 4);
    EXPECT_EQ(measure.aiValue(), 310);

    EXPECT_EQ(measure.setAi("3103001250", 4), kSuccess);
    EXPECT_EQ(measure.aiLength(), 4);
    EXPECT_EQ(
        std::string({measure.aiChar(0), measure.aiChar(1), measure.aiChar(2), measure.aiChar(3)}), "3103");
    EXPECT_EQ(measure.aiValue(), 310);
    EXPECT_EQ(measure.aiCode().decimalIndicator(), 3);
}

TEST(Gs1ElementString, GivesItsFieldFromABufferOfAnySize)
{
    // Each buffer a heap block of exactly its size for the address sanitizer.
    for (const int32_t size : {5, 31, 72, 100}) {
        SCOPED_TRACE(size);
        std::vector<char> buffer(static_cast<size_t>(size));
        Gs1VariableLength lot;
        lot.define(rowOf("10", 70));
        lot.useBuffer(buffer.data(), size);
        const std::string field = std::string(static_cast<size_t>(std::min(size - 1, 70)), 'L');
        ASSERT_EQ(lot.parseData(field.data(), static_cast<int32_t>(field.size())), kSuccess);
        const TextRun written = lot.outputField();
        EXPECT_EQ(std::string(written.text, static_cast<size_t>(written.length)), field);
    }
}

TEST(Gs1ElementString, TellsItsDescriptionCharacterByCharacter)
{
    Gs1Roll roll;
    EXPECT_EQ(roll.descriptionLength(), 0);
    roll.define(rowOf("8001"));
    std::string description;
    for (int32_t i = 0; i < roll.descriptionLength(); ++i)
        description += roll.descriptionChar(i);
    EXPECT_EQ(description, "Roll Products(Width, Length, Core Diameter, Direction, Splices)");
}

TEST(Gs1Date, LeavesOutAMissingDayOnlyWhenFullDatesAreOff)
{
    Gs1Date date;
    date.define(rowOf("15"));
    ASSERT_EQ(date.parseData("240100", 6), kSuccess);
    EXPECT_TRUE(date.fullDate());
    EXPECT_EQ(output(date), "240100");
    date.setFullDate(false);
    EXPECT_EQ(output(date), "2401");

    ASSERT_EQ(date.parseData("240115", 6), kSuccess);
    EXPECT_EQ(output(date), "240115");
    ASSERT_EQ(date.parseData("240010", 6), kSuccess); // only the day counts
    EXPECT_EQ(output(date), "240010");
    date.setFullDate(true);
    EXPECT_EQ(output(date), "240010");
}

TEST(Gs1Dimension, PlacesTheDecimalPointTheAiGives)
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
        /* 9*/ {"310", "001250", "1250"}, // the family as registered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ai);
        Gs1Dimension measure;
        measure.define(rowOf("310"));
        measure.setAi(c.ai, static_cast<int32_t>(std::strlen(c.ai)));
        ASSERT_EQ(measure.parseData(c.data, 6), kSuccess);
        EXPECT_EQ(output(measure), c.data); // exactly as received while the point is off
        measure.setDecimalPoint(true);
        EXPECT_EQ(output(measure), c.decimal);
        EXPECT_EQ(measure.consumedLength(), 6);
    }
}

TEST(Gs1Dimension, AFailedParseLeavesNoDecimalText)
{
    Gs1Dimension measure;
    measure.define(rowOf("310"));
    measure.setDecimalPoint(true);
    ASSERT_EQ(measure.parseData("001250", 6), kSuccess);
    EXPECT_EQ(measure.outputLength(), 4);
    EXPECT_EQ(measure.parseData("00125", 5), kFailure);
    EXPECT_EQ(measure.outputLength(), 0);
}

} // namespace
} // namespace Zalvoria::Gs1
