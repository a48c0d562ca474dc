#include "interface/Library.h"
#include "interface/Result.h"
#include "support/ByteEntry.h"
#include "support/CapturingTrace.h"
#include "support/Gs1Text.h"
#include "support/MenuProtocol.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Zalvoria::Menu {
namespace {

using Testing::entry;
using Testing::gs;

constexpr char kGtinAndLot[] = "010491234567890410ABC123";

class Gs1MenuTest : public testing::Test {
protected:
    int32_t run(const std::string& line) { return library->executeCommand(line.c_str()); }

    // The formatted text, or "<-1>".
    std::string format(const std::string& data)
    {
        char output[256];
        Gs1::FormatResult result;
        const int32_t length = library->formatter().formatElementString(
            data.data(), static_cast<int32_t>(data.size()), output, sizeof output, result);
        return length < 0 ? "<-1>" : std::string(output, static_cast<size_t>(length));
    }

    std::string values() { return Testing::valuesOf(library->menus().gs1Menu()); }

    Gs1::Gs1FormatSettings& settings() { return library->gs1Settings(); }
    Gs1Menu& menu() { return library->menus().gs1Menu(); }

    Testing::CapturingTrace trace;
    std::unique_ptr<Library> library = std::make_unique<Library>(trace);
};

TEST_F(Gs1MenuTest, RightAfterStartUpTheOutputFollowsTheMenuDefaults)
{
    EXPECT_EQ(format("0104912345678904"), "(01)04912345678904");
    EXPECT_EQ(values(), "0,1,0,0,2,0,0,0,0,0,0,0,0,0,1,1,1,0,0,1,0,0,0,0,0");
}

TEST_F(Gs1MenuTest, ValueCommandsReachTheOutputAtTheRefreshAfterTheLine)
{
    struct Case {
        const char* line;
        const char* data;
        const char* output;
    } cases[] = {
        /* 0*/ {"GS1AIENA1", kGtinAndLot, "010491234567890410ABC123"},
        /* 1*/ {"GS1AIENA2", kGtinAndLot, "(01)04912345678904(10)ABC123"},
        /* 2*/
        {"GS1AIENA3", kGtinAndLot,
            "<Element AI=\"01\">04912345678904</Element><Element AI=\"10\">ABC123</Element>"},
        /* 3*/ {"GS1AIENA0", kGtinAndLot, "04912345678904ABC123"},
        /* 4*/ {"GS1ENA0", "not GS1 at all", "not GS1 at all"},
        /* 5*/ {"GS1FNCENA0", "10ABC^0104912345678904", "(10)ABC(01)04912345678904"},
        /* 6*/ {"GS1FNCENA1", "10ABC^0104912345678904", "(10)ABC^(01)04912345678904"},
        /* 7*/ {"GS1FNCENA2", "10ABC^0104912345678904", "(10)ABC(01)04912345678904"},
        /* 8*/ {"GS1DATENA0", "17240100", "(17)2401"},
        /* 9*/ {"GS1DATENA1", "17240100", "(17)240100"},
        /*10*/ {"GS1DCPENA1", "3103001250", "(3103)1.250"},
        /*11*/ {"GS1GTINENA1;GS1GTINCKD1", kGtinAndLot, "4912345678904"},
        /*12*/ {"GS1GTINENA2;GS1GTINCKD1", kGtinAndLot, "04912345678904"},
        /*13*/ {"GS1GTINENA2", kGtinAndLot, "0491234567890"},
        /*14*/
        {"GS1URLENA2;GS1GTINENA2", "01049123456789048200http://x.example/p",
            "http://x.example/p/04912345678904"},
        /*15*/ {"GS1URLENA1;GS1GTINENA2", "01049123456789048200http://x.example/p", "0491234567890"},
        /*16*/ {"GS1URLENA1", "01049123456789048200http://x.example/p", "http://x.example/p/04912345678904"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(run("GS1DFT"), kSuccess);
        ASSERT_EQ(run(c.line), kSuccess);
        EXPECT_EQ(format(gs(c.data)), gs(c.output));
    }
}

TEST_F(Gs1MenuTest, RefusesValuesAboveTheMaximumAndNamesWithoutDigits)
{
    for (const char* line : {"GS1AIENA4", "GS1AIENA", "GS1ENA2", "GS1URLENA3", "gs1AIENA1"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(run(line), kFailure);
    }
    EXPECT_EQ(values(), "0,1,0,0,2,0,0,0,0,0,0,0,0,0,1,1,1,0,0,1,0,0,0,0,0");
    // Only a refresh after a line that succeeded publishes values.
    EXPECT_EQ(run("GS1AIENA3;KBDALT9"), kFailure);
    EXPECT_EQ(format(kGtinAndLot), "(01)04912345678904(10)ABC123");
    EXPECT_EQ(run("KBDDFT"), kSuccess);
    EXPECT_EQ(format(kGtinAndLot).substr(0, 9), "<Element ");
}

TEST_F(Gs1MenuTest, HeadersSeparatorsAndTrailersForAllOrForListedAis)
{
    ASSERT_EQ(run("GS1AIHDRBK2;" + entry("ALL") + ";" + entry("[")), kSuccess);
    ASSERT_EQ(run("GS1AITRLBK2;" + entry("01,10") + ";" + entry("]")), kSuccess);
    ASSERT_EQ(run("GS1AISPRBK2;" + entry("10") + ";" + entry(":")), kSuccess);
    EXPECT_EQ(format(kGtinAndLot), "[(01)04912345678904][(10):ABC123]");

    // Texts for listed AIs empty the common text of their kind.
    ASSERT_EQ(run("GS1AIHDRBK2;" + entry("3103") + ";" + entry("#")), kSuccess);
    EXPECT_EQ(
        format("3103001250" + std::string(kGtinAndLot)), "#(3103)001250(01)04912345678904](10):ABC123]");

    ASSERT_EQ(run("GS1AITRLCL2;" + entry("01")), kSuccess);
    ASSERT_EQ(run("GS1AISPRCA2"), kSuccess);
    EXPECT_EQ(format(kGtinAndLot), "(01)04912345678904(10)ABC123]");
    ASSERT_EQ(run("GS1AITRLCL2;" + entry("ALL") + ";GS1AIHDRCA2"), kSuccess);
    EXPECT_EQ(format("3103001250"), "(3103)001250");
}

TEST_F(Gs1MenuTest, HeaderOnFirstAndTrailerOnLastSwitches)
{
    ASSERT_EQ(run("GS1AIHDRBK2;" + entry("ALL") + ";" + entry("H") + ";GS1AITRLBK2;" + entry("ALL") + ";"
                  + entry("T") + ";GS1AIHDRFENA0;GS1AITRLLENA0"),
        kSuccess);
    EXPECT_EQ(format(kGtinAndLot), "(01)04912345678904TH(10)ABC123");
}

TEST_F(Gs1MenuTest, TheOrderListAndOrderOnly)
{
    ASSERT_EQ(run("GS1ORDBK2;" + entry("10,1")), kSuccess);
    EXPECT_EQ(format(kGtinAndLot), gs("(10)ABC123^(01)04912345678904"));
    ASSERT_EQ(run("GS1ORDBK2;" + entry("10") + ";GS1EXLENA1"), kSuccess);
    EXPECT_EQ(format(kGtinAndLot), "(10)ABC123");

    // ALL is no order, and a list with an empty entry is no list: the order stays.
    EXPECT_EQ(run("GS1ORDBK2;" + entry("ALL")), kFailure);
    EXPECT_EQ(run("GS1ORDBK2;" + entry("01,,10")), kFailure);
    EXPECT_EQ(run("GS1ORDBK2;" + entry("01A")), kFailure);
    EXPECT_EQ(run("GS1ORDBK2;" + entry("12345")), kFailure);
    EXPECT_EQ(format(kGtinAndLot), "(10)ABC123");

    ASSERT_EQ(run("GS1ORDCL2"), kSuccess);
    EXPECT_EQ(format(kGtinAndLot), "(01)04912345678904(10)ABC123");
}

TEST_F(Gs1MenuTest, TheFnc1TextIsCutTo30Bytes)
{
    ASSERT_EQ(run("GS1FNCENA2;GS1FNCBK2;" + entry(std::string(40, '*'))), kSuccess);
    EXPECT_EQ(format(gs("10A^10B")), "(10)A" + std::string(30, '*') + "(10)B");
    ASSERT_EQ(run("GS1FNCCL2"), kSuccess);
    EXPECT_EQ(format(gs("10A^10B")), "(10)A(10)B");
}

TEST_F(Gs1MenuTest, DefaultsRestoreTextsOrderAndValuesAtOnce)
{
    ASSERT_EQ(run("GS1AIENA3;GS1ORDBK2;" + entry("10") + ";GS1AIHDRBK2;" + entry("ALL") + ";" + entry("[")
                  + ";GS1FNCENA2;GS1FNCBK2;" + entry("|")),
        kSuccess);
    ASSERT_EQ(run("GS1DFT"), kSuccess);
    EXPECT_EQ(format(gs("10A^0104912345678904")), gs("(10)A^(01)04912345678904"));
    EXPECT_EQ(values(), "0,1,0,0,2,0,0,0,0,0,0,0,0,0,1,1,1,0,0,1,0,0,0,0,0");
}

TEST_F(Gs1MenuTest, WhileWaitingForBytesTheMenuTakesOnlyEntryCommands)
{
    // Checked only, the command changes nothing and starts no entry.
    EXPECT_EQ(Testing::check(menu(), "GS1FNCBK2"), "GS1FNCBK2");
    EXPECT_FALSE(menu().entryRunning());

    ASSERT_EQ(run("GS1FNCBK2"), kSuccess);
    EXPECT_TRUE(menu().entryRunning());
    EXPECT_EQ(run("GS1ENA0"), kFailure);
    EXPECT_EQ(trace.take(), "Failed in mMenuCommand.Search() for GS1ENA0\r\n");
    EXPECT_EQ(run("K41K;K42K;MNUSAV"), kSuccess);
    EXPECT_FALSE(menu().entryRunning());
    EXPECT_EQ(settings().mFnc1.mText.length(), 2);
}

TEST_F(Gs1MenuTest, AbortingAnEntryDropsTheWholeCommand)
{
    ASSERT_EQ(run("GS1AIHDRBK2;" + entry("ALL") + ";" + entry("[")), kSuccess);
    // The list is entered, then the text is abandoned: nothing changes, also not by
    // the list bytes committed before.
    ASSERT_EQ(run("GS1AIHDRBK2;" + entry("10") + ";K2AK;MNUABT"), kSuccess);
    EXPECT_FALSE(menu().entryRunning());
    EXPECT_EQ(format(kGtinAndLot), "[(01)04912345678904[(10)ABC123");
    ASSERT_EQ(run("GS1FNCBK2;K41K;MNUABT"), kSuccess);
    EXPECT_EQ(settings().mFnc1.mText.length(), 0);
}

TEST_F(Gs1MenuTest, ARefusedListAppliesTheFollowingTextToNoAi)
{
    EXPECT_EQ(run("GS1AIHDRBK2;" + entry("10,X")), kFailure);
    EXPECT_TRUE(menu().entryRunning());
    EXPECT_EQ(run(entry("[")), kFailure);
    EXPECT_FALSE(menu().entryRunning());
    EXPECT_EQ(format(kGtinAndLot), "(01)04912345678904(10)ABC123");
    // An AI without a definition fails at the text; the AIs before it keep it.
    EXPECT_EQ(run("GS1AIHDRBK2;" + entry("10,55") + ";" + entry("[")), kFailure);
    EXPECT_EQ(format(kGtinAndLot), "(01)04912345678904[(10)ABC123");
}

TEST_F(Gs1MenuTest, ARefusedByteEntryFailsTheLineAndKeepsTheBytesBefore)
{
    ASSERT_EQ(run("GS1FNCENA2;GS1FNCBK2;K41K"), kSuccess);
    EXPECT_EQ(run("K414K"), kFailure);
    EXPECT_EQ(run("K4142"), kFailure);
    EXPECT_EQ(run("MNUSAV"), kSuccess);
    EXPECT_EQ(format(gs("10A^10B")), "(10)AA(10)B");
}

TEST_F(Gs1MenuTest, ValuesOnlyASettingsFileCanBringAreMappedSafely)
{
    Testing::TempDir dir;
    const std::string path = dir.path("s.xml");
    ASSERT_EQ(run("GS1AIENA3;GS1GTINENA2;GS1URLENA1"), kSuccess);
    ASSERT_EQ(library->writeToFile(path.c_str()), kSuccess);
    std::string file = Testing::readBytes(path);
    for (const char* name : {"AIENA", "GTINENA", "URLENA", "FNCENA"}) {
        const std::string tag = std::string("<GS1 cm=\"") + name + "\">";
        file.replace(file.find(tag) + tag.size(), 1, "7");
    }
    Testing::writeBytes(path, file);
    ASSERT_EQ(library->loadFromFile(path.c_str()), kSuccess);
    // The style stays, the GTIN and URL forms switch off.
    EXPECT_EQ(settings().aiFormat().mStyle, Gs1::AiStyle::XmlElement);
    EXPECT_EQ(settings().mGtinMode, Gs1::GtinMode::Off);
    EXPECT_EQ(settings().mUrlMode, Gs1::UrlMode::Off);
    EXPECT_EQ(settings().mFnc1.mMode, Gs1::Fnc1Mode::Gs);
}

TEST_F(Gs1MenuTest, SwitchesFormattingAsAWhole)
{
    menu().setEnabled(false);
    EXPECT_EQ(values().substr(0, 3), "0,0");
    menu().setEnabled(true);
    EXPECT_EQ(values().substr(0, 3), "0,1");
    EXPECT_EQ(menu().countValueItems(), 0);
}

} // namespace
} // namespace Zalvoria::Menu
