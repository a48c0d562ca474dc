// What a host sees through the C interface alone: command lines, then the output of a
// format request, and the settings file in between.
#include "support/ByteEntry.h"
#include "support/DefaultSettings.h"
#include "support/Gs1Text.h"
#include "support/TempDir.h"

#include <zalmenu/zalmenu.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zalvoria {
namespace {

using Testing::entry;
using Testing::gs;

constexpr char kRestoreEverything[] = "GS1DFT;PRECA2;SUFCA2;KBDDFT;DBGDFT";
constexpr char kGtinLotExpiry[] = "010491234567890410ABC123^17240100";

std::string format(const std::string& data)
{
    char output[256];
    const int32_t length
        = ZalMenuGs1Format(output, sizeof output, data.data(), static_cast<int32_t>(data.size()));
    return length < 0 ? "<-1>" : std::string(output, static_cast<size_t>(length));
}

int32_t run(const std::string& line)
{
    return ZalMenuExecuteCommand(line.c_str());
}

class EndToEnd : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(run(kRestoreEverything), 0); }
    // Ends any entry a test left waiting, then restores every setting for the next.
    void TearDown() override
    {
        run("MNUABT;MNUABT");
        run(kRestoreEverything);
    }
    Testing::TempDir dir;
};

TEST_F(EndToEnd, EverySettingReachesTheOutput)
{
    struct Case {
        std::string line;
        const char* data;
        const char* output;
    } cases[] = {
        /* 0*/ {"KBDALT0", kGtinLotExpiry, "(01)04912345678904(10)ABC123^(17)240100"},
        /* 1*/ {"GS1AIENA1", kGtinLotExpiry, "010491234567890410ABC123^17240100"},
        /* 2*/ {"GS1AIENA3", "0104912345678904", "<Element AI=\"01\">04912345678904</Element>"},
        /* 3*/ {"GS1AIENA0;GS1FNCENA0", kGtinLotExpiry, "04912345678904ABC123240100"},
        /* 4*/ {"GS1ENA0", "any data", "any data"},
        /* 5*/
        {"GS1FNCENA2;GS1FNCBK2;" + entry("<FNC1>"), kGtinLotExpiry,
            "(01)04912345678904(10)ABC123<FNC1>(17)240100"},
        /* 6*/ {"GS1DATENA0", kGtinLotExpiry, "(01)04912345678904(10)ABC123^(17)2401"},
        /* 7*/ {"GS1DCPENA1", "3103001250", "(3103)1.250"},
        /* 8*/ {"GS1ORDBK2;" + entry("17,10"), kGtinLotExpiry, "(17)240100(10)ABC123^(01)04912345678904"},
        /* 9*/ {"GS1ORDBK2;" + entry("17") + ";GS1EXLENA1", kGtinLotExpiry, "(17)240100"},
        /*10*/
        {"GS1AIHDRBK2;" + entry("ALL") + ";" + entry("{") + ";GS1AITRLBK2;" + entry("ALL") + ";" + entry("}"),
            "0104912345678904", "{(01)04912345678904}"},
        /*11*/
        {"GS1AISPRBK2;" + entry("10,17") + ";" + entry("=") + ";GS1AIHDRFENA0;GS1AITRLLENA0", kGtinLotExpiry,
            "(01)04912345678904(10)=ABC123^(17)=240100"},
        /*12*/ {"GS1GTINENA1;GS1GTINCKD1", kGtinLotExpiry, "4912345678904"},
        /*13*/ {"GS1GTINENA2", kGtinLotExpiry, "0491234567890"},
        /*14*/
        {"GS1URLENA2;GS1GTINENA1", "01049123456789048200https://example.com",
            "https://example.com/04912345678904"},
        /*15*/
        {"PREBK2;" + entry("GS1") + ";" + entry("\x02") + ";SUFBK2;" + entry("ALL") + ";" + entry("\r\n"),
            "0104912345678904", "\x02(01)04912345678904\r\n"},
        /*16*/
        {"PREBK2;" + entry("GS1") + ";"
                + entry("\xFF"
                        "AIM")
                + ";GS1GTINENA1;GS1GTINCKD1",
            "0104912345678904", "]E04912345678904"},
        /*17*/
        {"GS1AIENA3;GS1ORDBK2;" + entry("10") + ";GS1AIHDRBK2;" + entry("ALL") + ";" + entry("[") + ";GS1DFT",
            kGtinLotExpiry, "(01)04912345678904(10)ABC123^(17)240100"},
    };
    ZalMenuSetAimId('d', '2');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(run(kRestoreEverything), 0);
        ASSERT_EQ(run(c.line), 0);
        EXPECT_EQ(format(gs(c.data)), gs(c.output));
    }
}

TEST_F(EndToEnd, TwoSequenceCommandsWithARefusedListOrAnAbortedEntry)
{
    // The list is refused; its text then goes to no AI.
    EXPECT_EQ(run("GS1AIHDRBK2;" + entry("01,1X")), 1);
    EXPECT_EQ(run(entry("[")), 1);
    EXPECT_EQ(format("0104912345678904"), "(01)04912345678904");

    // An entry abandoned half-way changes nothing.
    EXPECT_EQ(run("PREBK2;" + entry("GS1") + ";K41K;MNUABT"), 0);
    EXPECT_EQ(format("0104912345678904"), "(01)04912345678904");

    // While both menus wait, the GS1 menu, asked first, takes every entry command.
    EXPECT_EQ(run("SUFBK2;GS1FNCBK2;K2FK;MNUSAV;GS1FNCENA2"), 0);
    EXPECT_EQ(format(gs("10A^10B")), "(10)A/(10)B");
    EXPECT_EQ(run(entry("GS1") + ";" + entry("!")), 0);
    EXPECT_EQ(format("10A"), "(10)A!");
}

TEST_F(EndToEnd, WritesTheDefaultFileByteForByte)
{
    const std::string path = dir.path("defaults.xml");
    ASSERT_EQ(ZalMenuWriteToFile(path.c_str(), nullptr), 0);
    EXPECT_EQ(Testing::readBytes(path), Testing::defaultSettingsFile());
}

TEST_F(EndToEnd, AWriteAndALoadGiveBackTheSameOutputAndTheSameFile)
{
    const std::string settings = "GS1AIENA3;GS1FNCENA2;GS1FNCBK2;" + entry("|") + ";GS1ORDBK2;"
        + entry("17,10") + ";GS1AITRLBK2;" + entry("10") + ";" + entry("]") + ";PREBK2;" + entry("GS1") + ";"
        + entry("\x02") + ";KBDALT2";
    ASSERT_EQ(run(settings), 0);
    const std::string expected = format(gs(kGtinLotExpiry));
    const std::string path = dir.path("s.xml");
    ASSERT_EQ(ZalMenuWriteToFile(path.c_str(), nullptr), 0);

    ASSERT_EQ(run(kRestoreEverything), 0);
    ASSERT_NE(format(gs(kGtinLotExpiry)), expected);
    ASSERT_EQ(ZalMenuLoadFromFile(path.c_str()), 0);
    EXPECT_EQ(format(gs(kGtinLotExpiry)), expected);
    const std::string again = dir.path("again.xml");
    ASSERT_EQ(ZalMenuWriteToFile(again.c_str(), nullptr), 0);
    EXPECT_EQ(Testing::readBytes(again), Testing::readBytes(path));

    // The same lines in the reverse order load the same way.
    std::vector<std::string> lines;
    const std::string file = Testing::readBytes(path);
    for (size_t start = 0, end; (end = file.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(file.substr(start, end - start + 2));
    std::string reversed;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        reversed += *line;
    Testing::writeBytes(path, reversed);
    ASSERT_EQ(run(kRestoreEverything), 0);
    ASSERT_EQ(ZalMenuLoadFromFile(path.c_str()), 0);
    EXPECT_EQ(format(gs(kGtinLotExpiry)), expected);
}

TEST_F(EndToEnd, ALoadedFileGivesExactlyItsSettingsWhateverCameBefore)
{
    const std::string defaults = dir.path("defaults.xml");
    Testing::writeBytes(defaults, Testing::defaultSettingsFile());
    const std::string data = gs(kGtinLotExpiry);
    const std::string plain = format(data);
    const std::string changes[] = {
        "GS1AIHDRBK2;" + entry("ALL") + ";" + entry("["),
        "GS1AITRLBK2;" + entry("10") + ";" + entry("]") + ";GS1AISPRBK2;" + entry("17,01") + ";" + entry(":"),
        // An AI's own header under a common one, which the file cannot show.
        "GS1AIHDRBK2;" + entry("17") + ";" + entry(">") + ";GS1AIHDRBK2;" + entry("ALL") + ";" + entry("<"),
    };
    for (const std::string& change : changes) {
        SCOPED_TRACE(change);
        ASSERT_EQ(run(change), 0);
        ASSERT_NE(format(data), plain);
        ASSERT_EQ(ZalMenuLoadFromFile(defaults.c_str()), 0);
        EXPECT_EQ(format(data), plain);
        const std::string written = dir.path("written.xml");
        ASSERT_EQ(ZalMenuWriteToFile(written.c_str(), nullptr), 0);
        EXPECT_EQ(Testing::readBytes(written), Testing::defaultSettingsFile());
    }
}

TEST_F(EndToEnd, ALoadThatFailsPublishesNothing)
{
    std::string file = Testing::defaultSettingsFile();
    file.replace(
        file.find("<GS1 cm=\"AIHDRBK2\"></GS1>"), 25, "<GS1 cm=\"AIHDRBK2\"><KK cm=\"55\">5B</KK></GS1>");
    file.replace(file.find("cm=\"AIENA\">2"), 12, "cm=\"AIENA\">3");
    const std::string path = dir.path("s.xml");
    Testing::writeBytes(path, file);
    EXPECT_EQ(ZalMenuLoadFromFile(path.c_str()), 1);
    // The values line was taken, yet without the refresh the output keeps its style.
    EXPECT_EQ(format("0104912345678904"), "(01)04912345678904");
}

TEST_F(EndToEnd, AnOrderListOfMoreThan50CharactersIsSavedAndLoaded)
{
    const char* list = "240,241,242,250,251,253,254,400,401,403,410,411,412,413,414,415,420,421";
    ASSERT_EQ(run("GS1ORDBK2;" + entry(list)), 0);
    const std::string path = dir.path("s.xml");
    ASSERT_EQ(ZalMenuWriteToFile(path.c_str(), nullptr), 0);
    const std::string file = Testing::readBytes(path);
    ASSERT_EQ(run("GS1ORDCL2"), 0);
    ASSERT_EQ(ZalMenuLoadFromFile(path.c_str()), 0);
    ASSERT_EQ(ZalMenuWriteToFile(path.c_str(), nullptr), 0);
    EXPECT_EQ(Testing::readBytes(path), file);
    EXPECT_NE(file.find("<GS1 cm=\"ORDBK2\">3234302C"), std::string::npos); // "240,"
}

} // namespace
} // namespace Zalvoria
