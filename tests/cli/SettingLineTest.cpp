#include "SettingLine.h"
#include "SettingsReport.h"

#include "interface/Library.h"
#include "support/CapturingTrace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Zalvoria::Tool {
namespace {

using testing::HasSubstr;

class SettingLineTest : public testing::Test {
protected:
    Testing::CapturingTrace trace;
    Library library{trace};
};

TEST_F(SettingLineTest, ComposesTheLineOfEachKindOfSetting)
{
    struct Case {
        const char* key;
        const char* entered;
        const char* line;
    };
    const Case cases[] = {
        /* 0*/ {"GS1AIENA", "3", "GS1AIENA3"},
        /* 1*/ {"KBDALT", "0", "KBDALT0"},
        /* 2*/ {"GS1DFT", "", "GS1DFT"},
        /* 3*/ {"PRECA2", "", "PRECA2"},
        /* 4*/ {"PREBK2 GS1", "<STX>", "PREBK2;K475331K;MNUSAV;K02K;MNUSAV"},
        /* 5*/ {"SUFBK2 GS1,QRC", "", "SUFCL2;K4753312C515243K;MNUSAV"},
        /* 6*/ {"GS1AIHDRBK2 ALL", "[", "GS1AIHDRBK2;K414C4CK;MNUSAV;K5BK;MNUSAV"},
        /* 7*/ {"GS1AITRLBK2 10", "", "GS1AITRLCL2;K3130K;MNUSAV"},
        /* 8*/ {"GS1AISPRBK2 310n", ":", "GS1AISPRBK2;K333130K;MNUSAV;K3AK;MNUSAV"},
        /* 9*/ {"GS1FNCBK2", "\\x1d", "GS1FNCBK2;K1DK;MNUSAV"},
        /*10*/ {"GS1ORDBK2", "17,10", "GS1ORDBK2;K31372C3130K;MNUSAV"},
        /*11*/ {"GS1ORDBK2", "", "GS1ORDCL2"},
    };
    for (const Case& c : cases) {
        std::string line;
        EXPECT_TRUE(settingLine(SettingsView(library), c.key, c.entered, line).ok()) << c.key;
        EXPECT_EQ(line, c.line) << c.key;
    }
}

TEST_F(SettingLineTest, RefusesWhatNoSettingTakes)
{
    struct Case {
        const char* key;
        const char* entered;
        const char* why;
    };
    const Case cases[] = {
        /* 0*/ {"GS1AIENA", "x", "a value is missing (GS1AIENA takes 0 to 3)"},
        /* 1*/ {"GS1AIENA", "", "a value is missing"},
        /* 2*/ {"GS1XYZ", "1", "'GS1XYZ': no menu knows it"},
        /* 3*/ {"GS1DFT", "1", "no menu knows it"},
        /* 4*/ {"GS1AIENA 10", "1", "'GS1AIENA 10': no menu knows it"},
        /* 5*/ {"PREBK2", "x", "'PREBK2': no menu knows it"},
        /* 6*/ {"GS1FNCBK2 10", "x", "no menu knows it"},
        // Commands that wait for byte sequences are set through their text's key.
        /* 7*/ {"GS1AIHDRCL2", "", "no menu knows it"},
        /* 8*/ {"PREBK2 XYZ", "a", "'XYZ' is no symbology"},
        /* 9*/ {"GS1AIHDRBK2 1x", "a", "'1x' is not an AI"},
        /*10*/ {"PREBK2 GS1", "<ETXX>", "'<ETXX>' names no character: did you mean <ETX>?"},
        /*11*/ {"GS1AIENA;KBDALT", "1", "no menu knows it"},
        // A list left empty, as a person leaves a field; said of the field, not of an option.
        /*12*/ {"GS1AIHDRBK2 ", "[", "the list has an empty entry"},
        /*13*/ {"SUFBK2 ", "", "the list has an empty entry"},
        /*14*/ {"GS1ORDBK2", "17,1x", "'1x' is not an AI"},
    };
    for (const Case& c : cases) {
        std::string line = "unchanged";
        const Outcome composed = settingLine(SettingsView(library), c.key, c.entered, line);
        EXPECT_FALSE(composed.ok()) << c.key;
        EXPECT_THAT(composed.why(), HasSubstr(c.why)) << c.key;
        // No command-line option is quoted to a person who typed into a field.
        EXPECT_EQ(composed.why().find("--"), std::string::npos) << composed.why();
        EXPECT_EQ(line, "unchanged");
    }
}

// Every row of the report, entered again as it stands, composes a line that gives a
// fresh library the same row.
TEST_F(SettingLineTest, EachRowEnteredAgainGivesTheSameSetting)
{
    ASSERT_EQ(library.executeCommand(
                  "GS1AIENA3;GS1FNCENA2;KBDALT2;DBGWRNSAME1;GS1ORDBK2;K31372C31302C333130K;MNUSAV;"
                  "GS1FNCBK2;K1E5CK;MNUSAV;GS1AISPRBK2;K414C4CK;MNUSAV;K3AK;MNUSAV;"
                  "GS1AIHDRBK2;K31302C3231K;MNUSAV;K3C00FFK;MNUSAV;"
                  "PREBK2;K414C4CK;MNUSAV;KFF41494DK;MNUSAV;SUFBK2;K515243K;MNUSAV;K0D0AK;MNUSAV"),
        kSuccess);
    const SettingsReport report{SettingsView(library)};
    Testing::CapturingTrace freshTrace;
    Library fresh(freshTrace);
    for (const SettingRow& row : report.rows()) {
        std::string line;
        ASSERT_TRUE(settingLine(SettingsView(fresh), row.key, row.entered, line).ok()) << row.key;
        ASSERT_EQ(fresh.executeCommand(line.c_str()), kSuccess) << line;
    }
    const SettingsReport again{SettingsView(fresh)};
    ASSERT_EQ(again.rows().size(), report.rows().size());
    for (size_t i = 0; i < report.rows().size(); ++i) {
        EXPECT_EQ(again.rows()[i].key, report.rows()[i].key);
        EXPECT_EQ(again.rows()[i].value, report.rows()[i].value) << report.rows()[i].key;
    }
}

} // namespace
} // namespace Zalvoria::Tool
