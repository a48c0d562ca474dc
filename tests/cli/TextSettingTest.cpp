#include "TextSetting.h"
#include "CommandLineComposer.h"

#include "interface/Library.h"
#include "support/CapturingTrace.h"

#include <gtest/gtest.h>

#include <memory>

namespace Zalvoria::Tool {
namespace {

TEST(CommandLineComposer, EntersEachSequenceAsOneSavedEntry)
{
    EXPECT_EQ(CommandLineComposer::byteEntry(""), "KK");
    EXPECT_EQ(CommandLineComposer::byteEntry(std::string("\x00\x0f\xf0\xff"
                                                         "AB",
                  6)),
        "K000FF0FF4142K");
    EXPECT_EQ(CommandLineComposer::withSequences("GS1ORDCL2", {}), "GS1ORDCL2");
    EXPECT_EQ(CommandLineComposer::withSequences("GS1FNCBK2", {"\x1d"}), "GS1FNCBK2;K1DK;MNUSAV");
    EXPECT_EQ(
        CommandLineComposer::withSequences("PREBK2", {"GS1", "\x02"}), "PREBK2;K475331K;MNUSAV;K02K;MNUSAV");
    EXPECT_EQ(CommandLineComposer::withSequences("SUFBK2", {"ALL", ""}), "SUFBK2;K414C4CK;MNUSAV;MNUSAV");
}

std::string repeated(const std::string& piece, size_t times)
{
    std::string text;
    while (times-- > 0)
        text += piece;
    return text;
}

class TextSettingTest : public testing::Test {
protected:
    Testing::CapturingTrace trace;
    std::unique_ptr<Library> library = std::make_unique<Library>(trace);
};

TEST_F(TextSettingTest, ReadsWhatAPersonWritesIntoTheLineItStandsFor)
{
    struct {
        TextOption option;
        std::string value;
        std::string list;
        std::string text;
        std::string line;
    } const cases[] = {
        /* 0*/ {TextOption::Prefix, "GS1=<STX>", "GS1", "\x02", "PREBK2;K475331K;MNUSAV;K02K;MNUSAV"},
        /* 1*/
        {TextOption::Suffix, "QRC,PDF=a=b", "QRC,PDF", "a=b",
            "SUFBK2;K5152432C504446K;MNUSAV;K613D62K;MNUSAV"},
        /* 2*/
        {TextOption::Header, "10,3103,310n=[", "10,3103,310", "[",
            "GS1AIHDRBK2;K31302C333130332C333130K;MNUSAV;K5BK;MNUSAV"},
        /* 3*/ {TextOption::Separator, "ALL=", "ALL", "", "GS1AISPRCL2;K414C4CK;MNUSAV"},
        /* 4*/ {TextOption::Trailer, "8200=<LF>", "8200", "\n", "GS1AITRLBK2;K38323030K;MNUSAV;K0AK;MNUSAV"},
        /* 5*/ {TextOption::Fnc1, "ALL=<GS>", "", "ALL=\x1d", "GS1FNCBK2;K414C4C3D1DK;MNUSAV"},
        /* 6*/ {TextOption::Order, "17,01", "17,01", "", "GS1ORDBK2;K31372C3031K;MNUSAV"},
        /* 7*/ {TextOption::Order, "", "", "", "GS1ORDCL2"},
        /* 8*/
        {TextOption::Prefix, "ALL=" + std::string(30, 'x'), "ALL", std::string(30, 'x'),
            "PREBK2;K414C4CK;MNUSAV;K" + repeated("78", 30) + "K;MNUSAV"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        TextSetting setting(TextOption::Prefix, "old", "old");
        const Outcome read
            = TextSetting::parse(cases[i].option, cases[i].value, SettingsView(*library), setting);
        ASSERT_TRUE(read.ok()) << read.why();
        EXPECT_EQ(setting.option(), cases[i].option);
        EXPECT_EQ(setting.list(), cases[i].list);
        EXPECT_EQ(setting.text(), cases[i].text);
        EXPECT_EQ(setting.commandLine(), cases[i].line);
    }
}

// The composed line does in the library what the option says.
TEST_F(TextSettingTest, TheComposedLineSetsTheText)
{
    TextSetting setting(TextOption::Prefix, {}, {});
    ASSERT_TRUE(TextSetting::parse(TextOption::Prefix, "QRC=<CR><LF>", SettingsView(*library), setting).ok());
    ASSERT_EQ(library->executeCommand(setting.commandLine().c_str()), kSuccess);
    char affix[8] = {};
    ASSERT_EQ(library->menus().affixMenu().affixes().copy(Format::AffixKind::Prefix, 1, affix, sizeof affix),
        kSuccess);
    EXPECT_STREQ(affix, "\r\n");
    ASSERT_TRUE(TextSetting::parse(TextOption::Prefix, "QRC=", SettingsView(*library), setting).ok());
    ASSERT_EQ(library->executeCommand(setting.commandLine().c_str()), kSuccess);
    ASSERT_EQ(library->menus().affixMenu().affixes().copy(Format::AffixKind::Prefix, 1, affix, sizeof affix),
        kSuccess);
    EXPECT_STREQ(affix, "");
}

} // namespace
} // namespace Zalvoria::Tool
