#include "Gs1DataCheck.h"
#include "Gs1Rules.h"

#include "Session.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace Zalvoria::Tool {
namespace {

// Every AI the reader knows has GS1's rule, and the rule's parts fill the field as
// the reader's table measures it: exactly for a fixed field, and up to its maximum for
// a variable one, so that each row's length is held against GS1's format of its AI.
// Only 8007 (IBAN) may be longer in GS1's format than the reader takes.
TEST(Gs1Rules, CoverEveryAiOfTheReaderWithItsFieldLength)
{
    Session session;
    const SettingsView settings = session.settings();
    size_t count = 0;
    gs1Rules(count);
    EXPECT_EQ(count, static_cast<size_t>(settings.aiCount()));
    for (int32_t position = 0; position < settings.aiCount(); ++position) {
        const AiInfo ai = settings.ai(position);
        SCOPED_TRACE(ai.digits);
        const Gs1Rule* rule = gs1RuleOf(ai.digits);
        ASSERT_NE(rule, nullptr);
        int32_t fewest = 0;
        int32_t most = 0;
        for (uint8_t i = 0; i < rule->partCount; ++i) {
            fewest += rule->parts[i].fewest;
            most += rule->parts[i].most;
        }
        if (ai.variableLength) {
            EXPECT_LE(fewest, ai.fieldLength);
            EXPECT_EQ(most, std::string_view(ai.digits) == "8007" ? 34 : ai.fieldLength);
        } else {
            EXPECT_EQ(fewest, ai.fieldLength);
            EXPECT_EQ(most, ai.fieldLength);
        }
    }
}

TEST(Gs1DataCheck, NamesEachPartThatBreaksGs1sRules)
{
    Session session;
    const struct {
        std::string elements;
        std::vector<std::string> warnings;
    } cases[] = {
        /* 0*/ {"0109506000134352"
                "17261231"
                "10LOT4711A",
            {}},
        /* 1*/ {"0109506000134353", {"(01) 09506000134353: the check digit is 3, and GS1's rule gives 2"}},
        /* 2*/
        {"00123456789012345675"
         "4101234567890128",
            {}},
        /* 3*/ {"4101234567890124", {"(410) 1234567890124: the check digit is 4, and GS1's rule gives 8"}},
        // Dates: day 00 for a whole month where GS1 allows it, leap years.
        /* 4*/
        {"17261200"
         "11240229"
         "15250228",
            {}},
        /* 5*/ {"17261341", {"(17) 261341: there is no month 13"}},
        /* 6*/ {"17250229", {"(17) 250229: month 02 has no day 29"}},
        /* 7*/ {"11240431", {"(11) 240431: month 04 has no day 31"}},
        /* 8*/
        {"70032401002359",
            {"(7003) 2401002359: day 00, which stands for a whole month, is no date this AI takes"}},
        /* 9*/ {"70032401312460", {"(7003) 2401312460: there is no hour 24"}},
        /*10*/ {"800824013112305", {"(8008) 24013112305: minutes and seconds take two digits each"}},
        /*11*/ {"80082401311261", {"(8008) 2401311261: there is no minute or second 61"}},
        // Characters: digits only in numeric parts, character set 82 elsewhere.
        /*12*/
        {"310300012A", {"(3103) 00012A: 'A' (character 6) is no digit, and GS1 allows only digits there"}},
        /*13*/
        {"10ab c",
            {"(10) ab c: ' ' (character 3) is not among the characters GS1 allows there: letters, "
             "digits and !\"%&'()*+,-./:;<=>?_"}},
        /*14*/
        {"21A\x7f",
            {"(21) A<DEL>: '<DEL>' (character 2) is not among the characters GS1 allows there: "
             "letters, digits and !\"%&'()*+,-./:;<=>?_"}},
        // A field of several parts: each part by its own rule.
        /*15*/ {"2531234567890128ABC", {}},
        /*16*/
        {"2531234567890", {"(253) 1234567890: GS1 asks for at least 13 characters there, and 10 are given"}},
        /*17*/
        {"3911978X45", {"(3911) 978X45: 'X' (character 4) is no digit, and GS1 allows only digits there"}},
        // Every element is checked, the GS between them passed over.
        /*18*/
        {"10A B\x1d"
         "0109506000134353",
            {"(10) A B: ' ' (character 2) is not among the characters GS1 allows there: letters, digits and "
             "!\"%&'()*+,-./:;<=>?_",
                "(01) 09506000134353: the check digit is 3, and GS1's rule gives 2"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        EXPECT_EQ(checkGs1Data(cases[i].elements, session.settings()), cases[i].warnings);
    }
}

TEST(Gs1DataCheck, ExplainsAGsAfterAFieldOfPredefinedLength)
{
    Session session;
    const SettingsView settings = session.settings();
    EXPECT_EQ(gsAfterPredefinedField("0109506000134352\x1d"
                                     "17261231",
                  16, settings),
        "a GS after (01), whose length GS1 predefines, ends nothing and must be left out");
    // A GS that ends a field of no predefined length, or one elsewhere, is not the case.
    EXPECT_EQ(gsAfterPredefinedField("10AB\x1d\x1d", 5, settings), "");
    EXPECT_EQ(gsAfterPredefinedField("7003240101123\x1d", 13, settings), "");
    EXPECT_EQ(gsAfterPredefinedField("0109506000134352X", 16, settings), "");
}

} // namespace
} // namespace Zalvoria::Tool
