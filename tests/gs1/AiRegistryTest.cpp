#include "gs1/AiRegistry.h"
#include "gs1/Gs1ElementString.h"
#include "interface/Result.h"
#include "support/Gs1Text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>

namespace Zalvoria::Gs1 {
namespace {

// A fact GS1 gives every AI whose first two digits lie from `first` to `last`.
struct PrefixRange {
    int32_t first;
    int32_t last;
    int32_t value;
};

// The two-digit prefixes whose element strings GS1 gives a predefined length, with
// that length, AI digits included (GS1 General Specifications, "Element strings with
// predefined length using GS1 Application Identifiers").
constexpr PrefixRange kPredefined[] = {
    {0, 0, 20},
    {1, 3, 16},
    {4, 4, 18},
    {11, 19, 8},
    {20, 20, 4},
    {31, 36, 10},
    {41, 41, 16},
};

// The number of digits GS1 gives the AIs of each two-digit prefix in use (GS1 General
// Specifications, the AI's length by its first two digits).
constexpr PrefixRange kAiDigits[] = {
    {0, 2, 2},
    {10, 17, 2},
    {20, 22, 2},
    {23, 25, 3},
    {30, 30, 2},
    {31, 36, 4},
    {37, 37, 2},
    {39, 39, 4},
    {40, 42, 3},
    {70, 72, 4},
    {80, 82, 4},
    {90, 99, 2},
};

// What `ranges` give the AI beginning with `ai`; 0 for a prefix they leave out.
template <size_t N> int32_t valueForPrefix(const PrefixRange (&ranges)[N], const char* ai)
{
    const int32_t prefix = (ai[0] - '0') * 10 + (ai[1] - '0');
    for (const PrefixRange& range : ranges) {
        if (prefix >= range.first && prefix <= range.last)
            return range.value;
    }
    return 0;
}

int32_t digitsOf(const AiRow& row)
{
    return AiRegistry::aiCodeAt(static_cast<int32_t>(&row - kAiTable)).digitCount();
}

TEST(AiTable, NamesEveryAiOnceInTheOrderOfTheSettings)
{
    ASSERT_EQ(AiRegistry::definitionCount(), 134);
    EXPECT_STREQ(AiRegistry::definitionAt(0)->ai, "11");
    EXPECT_STREQ(AiRegistry::definitionAt(133)->ai, "8018");
    EXPECT_EQ(AiRegistry::definitionAt(134), nullptr);
    EXPECT_EQ(AiRegistry::definitionAt(-1), nullptr);
    std::set<int32_t> values;
    for (int32_t i = 0; i < AiRegistry::definitionCount(); ++i) {
        SCOPED_TRACE(kAiTable[i].ai);
        EXPECT_TRUE(values.insert(AiRegistry::valueAt(i)).second);
        EXPECT_EQ(AiRegistry::findDefinition(AiRegistry::valueAt(i)), &kAiTable[i]);
    }
}

TEST(AiTable, GivesEveryAiTheDigitCountItsPrefixImplies)
{
    // The library's rule agrees with GS1's on every prefix in use, AIs or not.
    for (const PrefixRange& range : kAiDigits) {
        for (int32_t prefix = range.first; prefix <= range.last; ++prefix) {
            const char text[]
                = {static_cast<char>('0' + prefix / 10), static_cast<char>('0' + prefix % 10), '0', '0'};
            EXPECT_EQ(aiLengthForPrefix(text, 4), range.value) << "prefix " << prefix;
        }
    }
    for (const AiRow& row : kAiTable) {
        SCOPED_TRACE(row.ai);
        const auto registered = static_cast<int32_t>(std::strlen(row.ai));
        ASSERT_GE(registered, 2);
        ASSERT_LE(registered, 4);
        EXPECT_EQ(digitsOf(row), valueForPrefix(kAiDigits, row.ai));
        EXPECT_EQ(aiLengthForPrefix(row.ai, registered), digitsOf(row));
        // A family is registered by its first three digits and written with four.
        EXPECT_EQ(isFamily(row), digitsOf(row) == 4 && registered == 3);
    }
}

TEST(AiTable, MarksExactlyTheLengthsGs1PredefinesAndGivesThemItsLength)
{
    for (const AiRow& row : kAiTable) {
        SCOPED_TRACE(row.ai);
        const int32_t predefined = valueForPrefix(kPredefined, row.ai);
        EXPECT_EQ(row.predefinedLength, predefined > 0);
        if (!row.predefinedLength)
            continue;
        EXPECT_EQ(row.field, FieldKind::Fixed);
        EXPECT_EQ(digitsOf(row) + row.length, predefined);
    }
}

TEST(AiTable, KeepsLengthsWithinGs1sBoundsAndDescribesEveryAi)
{
    // GS1's longest data field holds 90 characters.
    constexpr int32_t kLongestField = 90;
    for (const AiRow& row : kAiTable) {
        SCOPED_TRACE(row.ai);
        EXPECT_GE(row.length, 1);
        EXPECT_LE(row.length, kLongestField);
        ASSERT_NE(row.description, nullptr);
        EXPECT_GT(std::strlen(row.description), 0u);
    }
}

TEST(AiTable, WritesDatesAndMeasuresWhereGs1PutsThem)
{
    for (const AiRow& row : kAiTable) {
        SCOPED_TRACE(row.ai);
        const int32_t prefix = (row.ai[0] - '0') * 10 + (row.ai[1] - '0');
        // YYMMDD dates are 11 to 17; the measures of trade items and logistic units,
        // whose fourth digit places the point, are 31 to 36.
        const bool date = prefix >= 11 && prefix <= 17;
        const bool measure = prefix >= 31 && prefix <= 36;
        EXPECT_EQ(row.form == FieldForm::Date, date);
        EXPECT_EQ(row.form == FieldForm::Measure, measure);
        if (date || measure) {
            EXPECT_EQ(row.field, FieldKind::Fixed);
            EXPECT_EQ(row.length, 6);
        }
        if (measure) {
            EXPECT_TRUE(isFamily(row));
        }
    }
}

TEST(AiTable, HoldsTheseRowsAsGs1AndTheReadersGiveThem)
{
    struct Expected {
        const char* ai;
        FieldKind field;
        int32_t length;
        FieldForm form;
        bool predefined;
        const char* description;
    };
    const Expected rows[] = {
        {"00", FieldKind::Fixed, 18, FieldForm::Plain, true, "SSCC(Serial Shipping Container Code)"},
        {"01", FieldKind::Fixed, 14, FieldForm::Plain, true, "Global Trade Item Number(GTIN)"},
        {"10", FieldKind::Variable, 20, FieldForm::Plain, false, "Batch or Lot Number"},
        {"17", FieldKind::Fixed, 6, FieldForm::Date, true, "Expiration Date(YYMMDD)"},
        {"22", FieldKind::Variable, 29, FieldForm::Plain, false, "Secondary Data Fields"},
        {"310", FieldKind::Fixed, 6, FieldForm::Measure, true,
            "Net weight,kilograms(VariableMeasure Trade Item)"},
        {"393", FieldKind::Variable, 18, FieldForm::Plain, false,
            "Applicable Amount Payable with ISO Currency Code(Variable Measure Trade Item)"},
        {"422", FieldKind::Fixed, 3, FieldForm::Plain, false, "Country of Origin of a Trace Item"},
        {"7001", FieldKind::Fixed, 13, FieldForm::Plain, false, "NATO Stock Number(NSN)"},
        {"8200", FieldKind::Variable, 70, FieldForm::Plain, false, "Extended Packaging URL"},
    };
    for (const Expected& e : rows) {
        SCOPED_TRACE(e.ai);
        const AiRow* row
            = AiRegistry::findDefinition(aiValueOf(e.ai, static_cast<int32_t>(std::strlen(e.ai))));
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->ai, e.ai);
        EXPECT_EQ(row->field, e.field);
        EXPECT_EQ(row->length, e.length);
        EXPECT_EQ(row->form, e.form);
        EXPECT_EQ(row->predefinedLength, e.predefined);
        EXPECT_STREQ(row->description, e.description);
    }
    // AIs 91 to 99 share one description, and each is a row of its own.
    for (int32_t value = 91; value <= 99; ++value)
        EXPECT_STREQ(AiRegistry::findDefinition(value)->description, "Company Internal Information") << value;
}

TEST(AiRegistry, FindsAMeasureFamilyByItsThreeDigitsOnly)
{
    const AiRow* family = AiRegistry::findDefinition(310);
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family, AiRegistry::definitionAt(5));
    EXPECT_EQ(AiRegistry::aiCodeAt(5).digitCount(), 4);
    EXPECT_EQ(AiRegistry::aiCodeAt(5).decimalIndicator(), 0);
    EXPECT_EQ(AiRegistry::findDefinition(3103), nullptr);
    EXPECT_EQ(AiRegistry::findDefinition(16), nullptr);
    EXPECT_EQ(AiRegistry::findDefinition(kNone), nullptr);
}

TEST(AiRegistry, FindsWhatAWalkOfTheTableFindsForEveryValue)
{
    const auto walk = [](int32_t value) -> const AiRow* {
        for (int32_t i = 0; i < AiRegistry::definitionCount(); ++i) {
            if (AiRegistry::valueAt(i) == value)
                return &kAiTable[i];
        }
        return nullptr;
    };
    int32_t found = 0;
    for (int32_t value = 0; value <= 9999; ++value) {
        EXPECT_EQ(AiRegistry::findDefinition(value), walk(value)) << "AI value " << value;
        found += AiRegistry::findDefinition(value) ? 1 : 0;
    }
    EXPECT_EQ(found, 134);
    for (const int32_t outside : {kNone, 10000, 31030, INT32_MIN, INT32_MAX})
        EXPECT_EQ(AiRegistry::findDefinition(outside), nullptr) << outside;
}

TEST(AiRegistry, RecognisesTheAiAtTheStartOfAText)
{
    struct Case {
        std::string text;
        const char* registeredAi; // null: nothing recognised
        int32_t digitCount;
    };
    const Case cases[] = {
        /* 0*/ {"3103001250", "310", 4},
        /* 1*/ {"0104912345678904", "01", 2},
        /* 2*/ {"8200http://example.com", "8200", 4},
        /* 3*/ {"91X", "91", 2},
        /* 4*/ {"23012345", nullptr, kNone}, // three digits the table lacks
        /* 5*/ {"16240101", nullptr, kNone},
        /* 6*/ {"7005ABC", nullptr, kNone},
        /* 7*/ {"51234", nullptr, kNone}, // starts no AI
        /* 8*/ {"A1234", nullptr, kNone},
        /* 9*/ {"31A3001250", nullptr, kNone},
        /*10*/ {"800", nullptr, kNone}, // fewer characters than the AI's digits
        /*11*/ {"", nullptr, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RecognisedAi found
            = AiRegistry::recogniseAi(c.text.data(), static_cast<int32_t>(c.text.size()));
        EXPECT_EQ(found.digitCount, c.digitCount);
        if (c.registeredAi) {
            ASSERT_GE(found.position, 0);
            EXPECT_STREQ(kAiTable[found.position].ai, c.registeredAi);
        } else {
            EXPECT_EQ(found.position, kNone);
        }
    }
}

TEST(AiRegistry, LongFieldsTakeAtMostTheirMaximumEitherWay)
{
    struct Case {
        int32_t aiValue;
        int32_t characters;
        bool followedByGs;
        int32_t consumed; // -1: refused
    };
    const Case cases[] = {
        /* 0*/ {8200, 70, true, 71},
        /* 1*/ {8200, 70, false, 70},
        /* 2*/ {8200, 71, false, kNone},
        /* 3*/ {8200, 71, true, kNone},
        /* 4*/ {8110, 70, false, 70},
        /* 5*/ {400, 30, true, 31},
        /* 6*/ {400, 30, false, 30},
        /* 7*/ {400, 31, false, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        const AiRow* row = AiRegistry::findDefinition(c.aiValue);
        ASSERT_NE(row, nullptr);
        std::string field(static_cast<size_t>(c.characters), 'u');
        if (c.followedByGs)
            field += Testing::gs("^0104912345678904");
        const int32_t consumed = measureField(*row, field.data(), static_cast<int32_t>(field.size()));
        EXPECT_EQ(consumed, c.consumed);
        if (consumed > 0) {
            EXPECT_EQ(field[static_cast<size_t>(consumed - 1)], c.followedByGs ? '\x1d' : 'u');
        }
    }
}

} // namespace
} // namespace Zalvoria::Gs1
