#include "menu/AffixMenu.h"
#include "gs1/AiRegistry.h"
#include "interface/Result.h"
#include "menu/Gs1MultiMenu.h"
#include "support/CapturingTrace.h"
#include "support/DefaultSettings.h"
#include "support/MenuProtocol.h"
#include "support/TempDir.h"
#include "util/StringUtil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <string>

namespace Zalvoria::Menu {
namespace {

constexpr char kGuardByte = '\x5A';
constexpr int32_t kCodes[] = {6, 0, 1, 2};
constexpr const char* kNames[] = {"GS1", "IDM", "QRC", "PDF"};

// Every prefix 'P' and every suffix 'S'.
constexpr char kSetup[] = "PREBK2;K414C4CK;MNUSAV;K50K;MNUSAV;SUFBK2;K414C4CK;MNUSAV;K53K;MNUSAV";
constexpr char kAllP[] = "GS1=50 IDM=50 QRC=50 PDF=50";
constexpr char kAllS[] = "GS1=53 IDM=53 QRC=53 PDF=53";

std::string hex(const std::string& bytes)
{
    std::string digits;
    for (char byte : bytes) {
        char pair[2];
        StringUtil::WriteHexByte(static_cast<uint8_t>(byte), pair);
        digits.append(pair, 2);
    }
    return digits;
}

// The non-empty affixes of one kind as "GS1=0241 QRC=02", in table order.
std::string affixesOf(const AffixMenu& menu, AffixKind kind)
{
    std::string text;
    for (size_t i = 0; i < std::size(kCodes); ++i) {
        char affix[AffixTable::kAffixStorage];
        if (menu.affixes().copy(kind, kCodes[i], affix, sizeof affix) != kSuccess)
            return "!";
        if (affix[0] != '\0')
            text += (text.empty() ? "" : " ") + std::string(kNames[i]) + "=" + hex(affix);
    }
    return text;
}

// The affix menu as a user reaches it: through the container's command lines.
class AffixCommandTest : public testing::Test {
protected:
    AffixCommandTest() { startOver(); }

    // A fresh container whose prefixes are all 'P' and suffixes all 'S'.
    void startOver()
    {
        menus = std::make_unique<Gs1MultiMenu>(*gs1Settings, trace);
        ASSERT_EQ(run(kSetup), kSuccess);
        ASSERT_EQ(prefixes(), kAllP);
        ASSERT_EQ(suffixes(), kAllS);
    }
    int32_t run(const std::string& line)
    {
        return menus->executeLine(line.c_str(), static_cast<int32_t>(line.size()), nullptr);
    }
    AffixMenu& menu() { return menus->affixMenu(); }
    std::string prefixes() { return affixesOf(menu(), AffixKind::Prefix); }
    std::string suffixes() { return affixesOf(menu(), AffixKind::Suffix); }

    Testing::CapturingTrace trace;
    std::unique_ptr<Gs1::Gs1FormatSettings> gs1Settings = std::make_unique<Gs1::Gs1FormatSettings>();
    std::unique_ptr<Gs1MultiMenu> menus;
};

TEST_F(AffixCommandTest, CommandLinesSetAndClearAffixesPerSymbology)
{
    const std::string forty(40, 'x');
    struct Case {
        std::string line;
        std::string prefixes;
        std::string suffixes;
    } cases[] = {
        /* 0*/ {"PREBK2;K475331K;MNUSAV;K0241K;MNUSAV", "GS1=0241 IDM=50 QRC=50 PDF=50", kAllS},
        /* 1*/ {"PREBK2;K5152432C504446K;MNUSAV;K02K;MNUSAV", "GS1=50 IDM=50 QRC=02 PDF=02", kAllS},
        /* 2*/ {"SUFBK2;K414C4CK;MNUSAV;K0D0AK;MNUSAV", kAllP, "GS1=0D0A IDM=0D0A QRC=0D0A PDF=0D0A"},
        /* 3*/ {"SUFCL2;K475331K;MNUSAV", kAllP, "IDM=53 QRC=53 PDF=53"},
        /* 4*/ {"PRECL2;K414C4CK;MNUSAV", "", kAllS},
        /* 5*/ {"PRECA2", "", kAllS},
        /* 6*/ {"SUFCA2PRECA2", "", ""},
        // Commands directly after one another, and a sequence in several K entries.
        /* 7*/ {"PREBK2K49444DKMNUSAVK41KK42KMNUSAV", "GS1=50 IDM=4142 QRC=50 PDF=50", kAllS},
        /* 8*/ {"PREBK2;K475331K;MNUSAV;KZZ41K;MNUSAV", "GS1=FF41 IDM=50 QRC=50 PDF=50", kAllS},
        // An empty affix empties; seven names are the most a list holds.
        /* 9*/ {"PREBK2;K475331K;MNUSAV;KK;MNUSAV", "IDM=50 QRC=50 PDF=50", kAllS},
        /*10*/
        {"SUFBK2;K" + hex("GS1,IDM,QRC,PDF,GS1,IDM,QRC") + "K;MNUSAV;K41K;MNUSAV", kAllP,
            "GS1=41 IDM=41 QRC=41 PDF=41"},
        /*11*/
        {"PREBK2;K475331K;MNUSAV;K" + hex(forty) + "K;MNUSAV",
            "GS1=" + hex(forty.substr(0, 30)) + " IDM=50 QRC=50 PDF=50", kAllS},
        // "MNUABT" drops the whole command, whichever sequence it ends, and never acts
        // on the sequence committed before.
        /*12*/ {"PREBK2;K475331K;MNUSAV;K02K;MNUABT", kAllP, kAllS},
        /*13*/ {"PREBK2;K475331K;MNUABT", kAllP, kAllS},
        /*14*/ {"PRECL2;K475331K;MNUSAV;SUFCL2;K515243K;MNUABT", "IDM=50 QRC=50 PDF=50", kAllS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        startOver();
        EXPECT_EQ(run(c.line), kSuccess);
        EXPECT_EQ(prefixes(), c.prefixes);
        EXPECT_EQ(suffixes(), c.suffixes);
        EXPECT_FALSE(menu().entryRunning());
    }
}

TEST_F(AffixCommandTest, ARefusedSymbologyListChangesNoAffix)
{
    const char* lists[] = {
        /* 0*/ "",
        /* 1*/ "gs1",
        /* 2*/ "ABC",
        /* 3*/ "GS1,,QRC",
        /* 4*/ "GS1,",
        /* 5*/ ",GS1",
        /* 6*/ "GS1,IDM,QRC,PDF,GS1,IDM,QRC,PDF", // an eighth name
        /* 7*/ "QRC,ABC", // a known name before the unknown one selects nothing either
        /* 8*/ "GS1QRCPDFIDM", // a name of more than ten bytes
        /* 9*/ "ALL,",
        /*10*/ "all",
        /*11*/ "GS1 ",
    };
    for (const char* list : lists) {
        SCOPED_TRACE(list);
        startOver();
        // The list's MNUSAV is refused; the entry then waits for the affix, which
        // goes nowhere.
        EXPECT_EQ(run("PREBK2;K" + hex(list) + "K;MNUSAV"), kFailure);
        EXPECT_TRUE(menu().entryRunning());
        EXPECT_EQ(run("K02K;MNUSAV"), kSuccess);
        EXPECT_FALSE(menu().entryRunning());
        EXPECT_EQ(run("SUFCL2;K" + hex(list) + "K;MNUSAV"), kFailure);
        EXPECT_FALSE(menu().entryRunning());
        EXPECT_EQ(prefixes(), kAllP);
        EXPECT_EQ(suffixes(), kAllS);
    }
}

TEST_F(AffixCommandTest, ARefusedByteEntryKeepsWhatWasEnteredBefore)
{
    const std::string hundredBytes = "K" + std::string(200, '3') + "K";
    const char* refused[] = {
        /* 0*/ "K4753K;K3K", // an odd number of digits
        /* 1*/ "K4753K;K4753", // no closing K
        /* 2*/ "K4753K;k31K",
        /* 3*/ "K4753K;PREBK2", // no command of the menu while an entry runs
    };
    for (const char* entries : refused) {
        SCOPED_TRACE(entries);
        startOver();
        EXPECT_EQ(run(std::string("PREBK2;") + entries), kFailure);
        EXPECT_TRUE(menu().entryRunning());
        EXPECT_EQ(prefixes(), kAllP);
        // The entry goes on with the bytes collected before the refused one.
        ASSERT_EQ(run("K31K;MNUSAV;K02K;MNUSAV"), kSuccess);
        EXPECT_EQ(prefixes(), "GS1=02 IDM=50 QRC=50 PDF=50");
    }

    // More than 100 bytes in all: the entry that would pass them is refused.
    EXPECT_EQ(run("PREBK2;K475331K;MNUSAV;" + hundredBytes + ";K41K"), kFailure);
    ASSERT_EQ(run("MNUSAV"), kSuccess);
    EXPECT_EQ(prefixes(), "GS1=" + hex(std::string(30, '3')) + " IDM=50 QRC=50 PDF=50");
}

TEST_F(AffixCommandTest, OtherMenusTakeWhatARunningEntryRefuses)
{
    ASSERT_EQ(run("PREBK2;K475331K;MNUSAV;DBGWRNSAME1;K41K;MNUSAV;KBDALT1"), kSuccess);
    EXPECT_EQ(prefixes(), "GS1=41 IDM=50 QRC=50 PDF=50");
    EXPECT_EQ(Testing::valuesOf(menus->debugMenu()), "0,1");

    // While an entry runs, a command that begins with K and has a K after it is a
    // byte entry: here "KBDALT1;K" with an odd number of digits.
    EXPECT_EQ(run("PREBK2;K475331K;MNUSAV;KBDALT1;K42K"), kFailure);
    EXPECT_EQ(Testing::valuesOf(menus->keyboardMenu()), "0,1");
    ASSERT_EQ(run("KBDALT0;MNUABT"), kSuccess);
    EXPECT_EQ(Testing::valuesOf(menus->keyboardMenu()), "0,0");

    // Neither the other menus' defaults nor the affix menu's own touch the affixes.
    ASSERT_EQ(run("KBDDFT;DBGDFT"), kSuccess);
    menu().restoreDefaults();
    EXPECT_EQ(prefixes(), "GS1=41 IDM=50 QRC=50 PDF=50");
    EXPECT_EQ(suffixes(), kAllS);
    EXPECT_EQ(menus->countValueItems(), 2);
}

TEST_F(AffixCommandTest, AffixesSurviveAWriteAndALoadOfTheSettingsFile)
{
    Testing::TempDir dir;
    const std::string path = dir.path("settings.xml");
    ASSERT_EQ(run("PRECA2;SUFCA2;PREBK2;K475331K;MNUSAV;K5D4331K;MNUSAV;SUFBK2;K5152432C504446K;MNUSAV;"
                  "K0D0AK;MNUSAV"),
        kSuccess);
    ASSERT_EQ(menus->writeToFile(path.c_str()), kSuccess);
    EXPECT_EQ(Testing::readBytes(path),
        Testing::kDeclarationLines + Testing::gs1DefaultLines()
            + "<UNM cm=\"PREBK2\"><KK cm=\"GS1\">5D4331</KK></UNM>\r\n"
              "<UNM cm=\"SUFBK2\"><KK cm=\"QRC\">0D0A</KK><KK cm=\"PDF\">0D0A</KK></UNM>\r\n"
              "<KBD cm=\"ALT\">0</KBD>\r\n"
              "<DBG cm=\"WRNSAME\">0</DBG>\r\n"
              "</ZalMenu>\r\n");

    startOver();
    ASSERT_EQ(menus->loadFromFile(path.c_str()), kSuccess);
    EXPECT_EQ(prefixes(), "GS1=5D4331");
    EXPECT_EQ(suffixes(), "QRC=0D0A PDF=0D0A");
    const std::string again = dir.path("again.xml");
    ASSERT_EQ(menus->writeToFile(again.c_str()), kSuccess);
    EXPECT_EQ(Testing::readBytes(again), Testing::readBytes(path));
}

TEST_F(AffixCommandTest, AFileWithoutTheAffixLinesFailsAtTheAffixMenu)
{
    Testing::TempDir dir;
    const std::string path = dir.path("settings.xml");
    Testing::writeBytes(path,
        Testing::gs1DefaultLines()
            + "<UNM cm=\"SUFBK2\"><KK cm=\"GS1\">0D</KK></UNM>\r\n<KBD cm=\"ALT\">2</KBD>\r\n"
              "<DBG cm=\"WRNSAME\">1</DBG>\r\n");
    EXPECT_EQ(menus->loadFromFile(path.c_str()), kFailure);
    EXPECT_EQ(prefixes(), kAllP);
    EXPECT_EQ(suffixes(), "GS1=0D"); // the line it found was read
    EXPECT_EQ(Testing::valuesOf(menus->keyboardMenu()), "0,0");
}

TEST(AffixMenuCheck, CheckingChangesNeitherAffixesNorTheEntry)
{
    AffixMenu menu;
    auto check = [&menu](const char* text, const char* taken) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Testing::check(menu, text), taken);
    };
    auto execute = [&menu](const char* text) { return Testing::execute(menu, text); };

    check("PREBK2;K41K", "PREBK2");
    check("PRECA2", "PRECA2");
    EXPECT_FALSE(menu.entryRunning());
    EXPECT_EQ(execute("K475331K"), kFailure);

    ASSERT_EQ(execute("PREBK2"), kSuccess);
    check("K475331K", "K475331K");
    ASSERT_EQ(execute("K475331K"), kSuccess);
    check("MNUSAV", "MNUSAV");
    check("MNUABT", "MNUABT");
    EXPECT_TRUE(menu.entryRunning());
    ASSERT_EQ(execute("MNUSAV"), kSuccess);
    ASSERT_EQ(execute("K41K"), kSuccess);
    check("MNUSAV", "MNUSAV");
    EXPECT_EQ(affixesOf(menu, AffixKind::Prefix), "");
    ASSERT_EQ(execute("MNUSAV"), kSuccess);
    EXPECT_EQ(affixesOf(menu, AffixKind::Prefix), "GS1=41");
    EXPECT_FALSE(menu.entryRunning());
}

// Sets affixes on a menu of its own by executing command lines' commands one by one.
void executeAll(AffixMenu& menu, std::initializer_list<const char*> commands)
{
    for (const char* command : commands)
        ASSERT_EQ(Testing::execute(menu, command), kSuccess) << command;
}

constexpr char kDefaultText[] = "<UNM cm=\"PREBK2\"></UNM>\n<UNM cm=\"SUFBK2\"></UNM>";
constexpr char kExampleText[] = "<UNM cm=\"PREBK2\"><KK cm=\"GS1\">5D4331</KK></UNM>\n"
                                "<UNM cm=\"SUFBK2\"><KK cm=\"QRC\">0D</KK></UNM>";

std::string saved(AffixMenu& menu)
{
    char buffer[512];
    return menu.saveLine(buffer, sizeof buffer) == kSuccess ? buffer : "!";
}

TEST(AffixMenuSave, WritesTheTwoLinesWithEachAffixInHexadecimal)
{
    AffixMenu menu;
    EXPECT_EQ(saved(menu), kDefaultText);

    executeAll(menu,
        {"PREBK2", "K475331K", "MNUSAV", "K5D4331K", "MNUSAV", "SUFBK2", "K515243K", "MNUSAV", "K0DK",
            "MNUSAV"});
    EXPECT_EQ(saved(menu), kExampleText);

    // Exactly the needed size, one less, and nothing written behind the capacity.
    const auto needed = static_cast<int32_t>(std::strlen(kExampleText)) + 1;
    char buffer[sizeof kExampleText + 4];
    std::memset(buffer, kGuardByte, sizeof buffer);
    EXPECT_EQ(menu.saveLine(buffer, needed - 1), kFailure);
    EXPECT_EQ(buffer[needed - 1], kGuardByte);
    ASSERT_EQ(menu.saveLine(buffer, needed), kSuccess);
    EXPECT_STREQ(buffer, kExampleText);
    EXPECT_EQ(buffer[needed], kGuardByte);
}

TEST(AffixMenuSave, WritesEntriesInTableOrderAndAffixesUpToAnEmbeddedNul)
{
    AffixMenu menu;
    executeAll(menu, {"PREBK2", "K5044462C475331K", "MNUSAV", "K41004200K", "MNUSAV"});
    EXPECT_EQ(saved(menu),
        "<UNM cm=\"PREBK2\"><KK cm=\"GS1\">41</KK><KK cm=\"PDF\">41</KK></UNM>\n<UNM cm=\"SUFBK2\"></UNM>");
}

TEST(AffixMenuLoad, ReadsBackWhatItSavedInEitherOrder)
{
    AffixMenu source;
    executeAll(source,
        {"PREBK2", "K414C4CK", "MNUSAV", "K0241K", "MNUSAV", "PREBK2", "K515243K", "MNUSAV", "KK", "MNUSAV",
            "SUFBK2", "K504446K", "MNUSAV", "KFF41494DK", "MNUSAV"});
    const std::string text = saved(source);
    const size_t lineFeed = text.find('\n');
    ASSERT_NE(lineFeed, std::string::npos);
    const std::string prefixLine = text.substr(0, lineFeed);
    const std::string suffixLine = text.substr(lineFeed + 1);

    AffixMenu target;
    target.beginLoad();
    EXPECT_EQ(target.loadLine("<?xml version=\"1.0\" encoding=\"Shift-Jis\" ?>", 2000), kFailure);
    EXPECT_EQ(target.loadLine(suffixLine.c_str(), 2000), kFailure);
    EXPECT_EQ(target.loadLine("<KBD cm=\"ALT\">0</KBD>", 2000), kFailure);
    EXPECT_EQ(target.loadLine(prefixLine.c_str(), 2000), kSuccess);
    EXPECT_EQ(saved(target), text);
    EXPECT_EQ(affixesOf(target, AffixKind::Suffix), "PDF=FF41494D");
}

TEST(AffixMenuLoad, NeedsBothLinesAndReadsEachOncePerLoad)
{
    AffixMenu menu;
    const char first[] = "<UNM cm=\"PREBK2\"><KK cm=\"GS1\">41</KK></UNM>";
    const char second[] = "<UNM cm=\"PREBK2\"><KK cm=\"GS1\">42</KK></UNM>";
    const char suffix[] = "<UNM cm=\"SUFBK2\"></UNM>";
    menu.beginLoad();
    EXPECT_EQ(menu.loadLine(first, 2000), kFailure);
    EXPECT_EQ(menu.loadLine(second, 2000), kFailure);
    EXPECT_EQ(affixesOf(menu, AffixKind::Prefix), "GS1=41");
    EXPECT_EQ(menu.loadLine(suffix, 2000), kSuccess);

    menu.beginLoad();
    EXPECT_EQ(menu.loadLine(suffix, 2000), kFailure);
    EXPECT_EQ(menu.loadLine(second, 2000), kSuccess);
    EXPECT_EQ(affixesOf(menu, AffixKind::Prefix), "GS1=42");
}

TEST(AffixMenuLoad, ALineEmptiesItsKindAndSetsTheAffixesItNames)
{
    const std::string thirty = hex(std::string(30, 'a'));
    struct Case {
        std::string line;
        std::string prefixes;
        std::string suffixes;
    } cases[] = {
        /* 0*/ {"<UNM cm=\"SUFBK2\"><KK cm=\"ALL\">0D</KK></UNM>", kAllP, "GS1=0D IDM=0D QRC=0D PDF=0D"},
        /* 1*/ {"<UNM cm=\"PREBK2\"></UNM>", "", kAllS},
        /* 2*/
        {"<UNM cm=\"PREBK2\"><KK cm=\"QRC\">5D4</KK><KK cm=\"PDF\">ZZ41</KK></UNM>", "QRC=5D PDF=FF41",
            kAllS},
        // "ALL" ends the line: the entry after it is not looked at.
        /* 3*/
        {"<UNM cm=\"PREBK2\"><KK cm=\"ALL\">41</KK><KK cm=\"XYZ\">42</KK></UNM>",
            "GS1=41 IDM=41 QRC=41 PDF=41", kAllS},
        /* 4*/ {"<UNM cm=\"PREBK2\"><KK cm=\"GS1\">" + thirty + "</KK></UNM>", "GS1=" + thirty, kAllS},
        // Lines that fail after the affixes of their kind were emptied.
        /* 5*/ {"<UNM cm=\"PREBK2\"><KK cm=\"IDM\">41</KK><KK cm=\"XYZ\">42</KK></UNM>", "IDM=41", kAllS},
        /* 6*/ {"<UNM cm=\"PREBK2\"><KK cm=\"\">41</KK></UNM>", "", kAllS},
        /* 7*/ {"<UNM cm=\"PREBK2\"><KK cm=\"GS1\">" + thirty + "41</KK></UNM>", "", kAllS},
        /* 8*/ {"<UNM cm=\"SUFBK2\"><KK cm=\"GS1GS1GS1GS\">41</KK></UNM>", kAllP, ""},
        /* 9*/ {"<UNM cm=\"SUFBK2\"><KK>41</KK></UNM>", kAllP, ""},
        // Lines that are not the menu's.
        /*10*/ {"<UNM cm=\"PREBK2\" ><KK cm=\"GS1\">41</KK></UNM>", kAllP, kAllS},
        /*11*/ {"<UNM cm=\"PRECA2\"><KK cm=\"GS1\">41</KK></UNM>", kAllP, kAllS},
        /*12*/ {"<KBD cm=\"ALT\">0</KBD>", kAllP, kAllS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        AffixMenu menu;
        executeAll(menu,
            {"PREBK2", "K414C4CK", "MNUSAV", "K50K", "MNUSAV", "SUFBK2", "K414C4CK", "MNUSAV", "K53K",
                "MNUSAV"});
        menu.beginLoad();
        EXPECT_EQ(menu.loadLine(c.line.c_str(), 2000), kFailure);
        EXPECT_EQ(affixesOf(menu, AffixKind::Prefix), c.prefixes);
        EXPECT_EQ(affixesOf(menu, AffixKind::Suffix), c.suffixes);
    }
}

} // namespace
} // namespace Zalvoria::Menu
