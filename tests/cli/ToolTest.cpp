#include "ToolRunner.h"

#include "interface/Library.h"
#include "support/CapturingTrace.h"
#include "support/TempDir.h"
#include "util/Result.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace Zalvoria::Testing {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// One run of the tool: its arguments, what it should print and return, its input.
struct Case {
    std::vector<std::string> arguments;
    std::string out;
    std::string err;
    int code;
    std::string input = "";
};

// Every file a run names lives in a fresh directory; "@" in an argument stands for it.
class ToolTest : public testing::Test {
protected:
    ToolRun run(std::vector<std::string> arguments, const std::string& input = "")
    {
        for (std::string& argument : arguments) {
            if (argument.rfind('@', 0) == 0)
                argument = dir.path(argument.substr(1));
        }
        return runTool(arguments, input);
    }

    template <size_t N> void expectRuns(const Case (&cases)[N])
    {
        for (size_t i = 0; i < N; ++i) {
            SCOPED_TRACE("case " + std::to_string(i));
            const ToolRun result = run(cases[i].arguments, cases[i].input);
            EXPECT_EQ(result.out, cases[i].out);
            EXPECT_EQ(result.err, cases[i].err);
            EXPECT_EQ(result.code, cases[i].code);
        }
    }

    // The file the library itself writes with every setting at its default.
    std::string defaultFile()
    {
        CapturingTrace trace;
        const auto library = std::make_unique<Library>(trace);
        const std::string path = dir.path("library-defaults.xml");
        EXPECT_EQ(library->writeToFile(path.c_str()), kSuccess);
        return readBytes(path);
    }

    TempDir dir;
};

constexpr char kAltMeaning1[] = "keyboard setting 1; no output depends on it";

std::string hundredAndOneCommands()
{
    std::string line;
    for (int i = 0; i < 100; ++i)
        line += "KBDALT1;";
    return line + "KBDALT2";
}

// Command lines: what they change on standard output, why they fail on standard error.
TEST_F(ToolTest, ExecPrintsWhatALineChangesOrWhyItFailed)
{
    // clang-format off
    const Case cases[] = {
        /* 0*/ {{"exec", "KBDALT1;DBGWRNSAME1"},
                std::string("KBDALT: 0 -> 1 (") + kAltMeaning1 + ")\nDBGWRNSAME: 0 -> 1 (on)\n", "", 0},
        /* 1*/ {{"exec", "KBDALT0"}, "", "", 0},
        /* 2*/ {{"exec", "KBDALT2", "KBDDFT"}, "", "", 0},
        /* 3*/ {{"exec", "KBDALT2."}, "KBDALT: 0 -> 2 (keyboard setting 2; no output depends on it)\n", "", 0},
        /* 4*/ {{"exec", "GS1AIENA3;GS1AIHDRBK2;K414C4CK;MNUSAV;K5BK;MNUSAV;GS1ORDBK2;K31302C3031K;MNUSAV"},
                "GS1AIENA: 2 -> 3 (AIs as XML elements)\n"
                "GS1ORDBK2: (none) -> 10,01 (the AIs written first, in this order)\n"
                "GS1AIHDRBK2 ALL: (none) -> \"[\" (the header of every AI, used instead of their own while set)\n",
                "", 0},
        /* 5*/ {{"exec", "KBDALT1;KBDALT9"}, "",
                "zalmenu: line 1: 'KBDALT9' at column 9: a value above its maximum (KBDALT takes 0 to 2)\n", 1},
        /* 6*/ {{"exec", "KBDALT1", "XYZ;KBDALT2"}, "",
                "zalmenu: line 2: 'XYZ' at column 1: no menu knows it\n", 1},
        /* 7*/ {{"exec", "KBDALT"}, "",
                "zalmenu: line 1: 'KBDALT' at column 1: a value is missing (KBDALT takes 0 to 2)\n", 1},
        /* 8*/ {{"exec", ""}, "", "zalmenu: line 1: column 1: the line is empty\n", 1},
        /* 9*/ {{"exec", "KBDALT1;"}, "", "zalmenu: line 1: column 9: nothing follows the last ';'\n", 1},
        /*10*/ {{"exec", "KBDALT1;;KBDALT2"}, "", "zalmenu: line 1: column 9: two ';' in a row\n", 1},
        /*11*/ {{"exec", "KBDALT1.KBDALT2"}, "",
                "zalmenu: line 1: '.' at column 8: a '.' ends a line only as its last character\n", 1},
        /*12*/ {{"exec", hundredAndOneCommands()}, "",
                "zalmenu: line 1: 'KBDALT2' at column 801: more than 100 commands: "
                "it and those after it were not executed\n", 1},
        // Byte entries and the lists and texts they carry.
        /*13*/ {{"exec", "K4142K"}, "",
                "zalmenu: line 1: 'K4142K' at column 1: a byte entry, "
                "but no text command (such as PREBK2 or GS1FNCBK2) is waiting for bytes\n", 1},
        /*14*/ {{"exec", "PREBK2;K41K;MNUSAV"}, "",
                "zalmenu: line 1: 'MNUSAV' at column 13: it ended a list or text that was refused: "
                "a symbology list is ALL or names among GS1, IDM, QRC and PDF, such as GS1,QRC\n", 1},
        /*15*/ {{"exec", "PREBK2;K4K"}, "",
                "zalmenu: line 1: 'K4K' at column 8: a byte entry refused: an odd number of hexadecimal digits\n", 1},
        /*16*/ {{"exec", "PREBK2;K475331K;MNUSAV;K" + std::string(202, 'A') + "K"}, "",
                "zalmenu: line 1: 'KAAAAAAAAAAAAAAAAAAAAAAA...' at column 24: "
                "a byte entry refused: the text would be longer than 100 bytes\n", 1},
        /*17*/ {{"exec", "PREBK2;PRECA2"}, "",
                "zalmenu: line 1: 'PRECA2' at column 8: "
                "its menu is waiting for the bytes of a text: end that entry with MNUSAV or MNUABT first\n", 1},
        /*18*/ {{"exec", "GS1FNCBK2;GS1ENA0"}, "",
                "zalmenu: line 1: 'GS1ENA0' at column 11: "
                "its menu is waiting for the bytes of a text: end that entry with MNUSAV or MNUABT first\n", 1},
        /*19*/ {{"exec", "GS1ORDBK2;K414C4CK;MNUSAV"}, "",
                "zalmenu: line 1: 'MNUSAV' at column 20: it ended a list or text that was refused: an AI list is ALL "
                "or AIs such as 01,10 (the order list takes no ALL, a text needs AIs that exist)\n", 1},
        /*20*/ {{"exec", "GS1AIENA4"}, "",
                "zalmenu: line 1: 'GS1AIENA4' at column 1: a value above its maximum (GS1AIENA takes 0 to 3)\n", 1},
        // The debug menu's trace stays off standard output, and shows on standard error on request.
        /*21*/ {{"exec", "DBGWRNSAME1"}, "DBGWRNSAME: 0 -> 1 (on)\n", "", 0},
        /*22*/ {{"exec", "--trace", "XYZ"}, "",
                "Failed in mMenuCommand.Search() for XYZ\r\n"
                "zalmenu: line 1: 'XYZ' at column 1: no menu knows it\n", 1},
        /*23*/ {{"exec", "--trace", "DBGDFT"}, "",
                "Succeeded in mMenuCommand.Search() for DBGDFT\r\n"
                "Succeededin Gs1DebugMenu::doCommand() for DBGDFT\r\n"
                "Succeeded in mMenuCommand.Search() for DBGDFT\r\n"
                "Succeededin Gs1DebugMenu::doCommand() for DBGDFT\r\n", 0},
    };
    // clang-format on
    expectRuns(cases);
}

// The AIM marker as the GS1 prefix, and CR as the GS1 suffix.
constexpr char kAimPrefix[] = "PREBK2;K475331K;MNUSAV;KFF41494DK;MNUSAV";
constexpr char kCrSuffix[] = "SUFBK2;K475331K;MNUSAV;K0DK;MNUSAV";

TEST_F(ToolTest, FormatPrintsWhatTheReaderWouldTransmit)
{
    // clang-format off
    const Case cases[] = {
        /* 0*/ {{"format", "--exec", "GS1AIENA2", "010491234567890410ABC123^17240100"},
                "(01)04912345678904(10)ABC123<GS>(17)240100\n", "", 0},
        /* 1*/ {{"format", "10ABC123^0104912345678904", "0104912345678904"},
                "(10)ABC123<GS>(01)04912345678904\n(01)04912345678904\n", "", 0},
        /* 2*/ {{"format", "--raw", "10ABC123^0104912345678904"}, "(10)ABC123\x1d(01)04912345678904\n", "", 0},
        /* 3*/ {{"format", "--gs", "|", "10ABC123|0104912345678904", "10A^B"},
                "(10)ABC123<GS>(01)04912345678904\n(10)A^B\n", "", 0},
        /* 4*/ {{"format", "--exec", "GS1AIENA0;GS1ENA0", "10AB^0104912345678904", "--exec", "GS1ENA1"},
                "AB<GS>04912345678904\n", "", 0},
        // Prefixes and suffixes, the AIM identifier for the marker, and ]E0 for the GTIN-13 form.
        /* 5*/ {{"format", "--aim", "C1", "--exec", kAimPrefix, "--exec", kCrSuffix, "0104912345678904"},
                "]C1(01)04912345678904<CR>\n", "", 0},
        /* 6*/ {{"format", "--raw", "--aim", "d2", "--exec", kAimPrefix, "--exec", kCrSuffix, "10AB"},
                "]d2(10)AB\r\n", "", 0},
        /* 7*/ {{"format", "--aim", "d2", "--exec", kAimPrefix, "--exec", "GS1GTINENA1;GS1GTINCKD1", "0104912345678904"},
                "]E04912345678904\n", "", 0},
        /* 8*/ {{"format", "--exec", "PREBK2;K475331K;MNUSAV;K02FF7FK;MNUSAV", "10AB"},
                "<STX><0xFF><DEL>(10)AB\n", "", 0},
        // With GS1 formatting off the data passes unchanged, any byte included.
        /* 9*/ {{"format", "--exec", "GS1ENA0"}, "<SOH><0xFF><GS>x\n", "", 0, "\x01\xff^x\n"},
        /*10*/ {{"format", "--exec", "GS1ENA0", "--raw"}, "\x01\xff\x1dx\n", "", 0, "\x01\xff^x\n"},
        // A request that fails says why, and the tool goes on with the rest.
        /*11*/ {{"format", "16X", "0104912345678904"}, "(01)04912345678904\n",
                "zalmenu: data 1 '16X': not a GS1 element string\n", 1},
        /*12*/ {{"format", "--capacity", "18", "0104912345678904", "10AB"}, "(10)AB\n",
                "zalmenu: data 1 '0104912345678904': "
                "output too long: it needs 19 bytes with its NUL, the capacity is 18\n", 1},
        /*13*/ {{"format", "--capacity", "19", "0104912345678904"}, "(01)04912345678904\n", "", 0},
        /*14*/ {{"format", "--exec", "KBDALT9", "0104912345678904"}, "",
                "zalmenu: --exec line 1: 'KBDALT9' at column 1: a value above its maximum (KBDALT takes 0 to 2)\n", 1},
        // Batch mode: lines of standard input, with or without DATA "-".
        /*15*/ {{"format"}, "(01)04912345678904\n\n(10)A<GS>(01)04912345678904\n(10)CD\n(10)EF\n",
                "zalmenu: standard input line 4 '16X': not a GS1 element string\n", 1,
                "0104912345678904\n\n10A^0104912345678904\n16X\n10CD\r\n10EF"},
        /*16*/ {{"format", "10AB", "-", "10EF"}, "(10)AB\n(10)CD\n(10)EF\n", "", 0, "10CD\n"},
    };
    // clang-format on
    expectRuns(cases);
}

// Lines that straddle the pieces standard input is read in come out whole and in order.
TEST_F(ToolTest, FormatReadsLongBatchesLineByLine)
{
    std::string input;
    std::string expected;
    for (int i = 0; i < 20000; ++i) {
        const std::string serial = std::to_string(i);
        input += "0104912345678904"
                 "21"
            + serial + "\n";
        expected += "(01)04912345678904(21)" + serial + "\n";
    }
    ASSERT_GT(input.size(), 4u << 16);
    const ToolRun result = run({"format"}, input);
    EXPECT_EQ(result.out, expected);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.code, 0);
}

TEST_F(ToolTest, ExecSavesOnlyWithSaveAndOnlyWhenEveryLineSucceeded)
{
    const std::string path = dir.path("reader.xml");
    writeBytes(path, defaultFile());
    const std::string before = readBytes(path);

    ToolRun result = run({"exec", "--settings", "@reader.xml", "KBDALT2"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(readBytes(path), before);

    result = run({"exec", "--settings", "@reader.xml", "--save", "KBDALT2", "KBDALT1;KBDALT9"});
    EXPECT_EQ(result.code, 1);
    EXPECT_THAT(result.err, HasSubstr("line 2: 'KBDALT9'"));
    EXPECT_EQ(readBytes(path), before);

    result = run({"exec", "--settings", "@reader.xml", "--save", "KBDALT2"});
    EXPECT_EQ(result.out, "KBDALT: 0 -> 2 (keyboard setting 2; no output depends on it)\n");
    EXPECT_EQ(result.code, 0);
    EXPECT_THAT(readBytes(path), HasSubstr("<KBD cm=\"ALT\">2</KBD>\r\n"));

    // The next run starts from what was saved.
    result = run({"exec", "--settings", "@reader.xml", "KBDALT1"});
    EXPECT_EQ(result.out, std::string("KBDALT: 2 -> 1 (") + kAltMeaning1 + ")\n");
    EXPECT_EQ(dir.entries().size(), 2u); // the reference file and reader.xml: nothing left behind

    // What a reader with these settings transmits.
    ASSERT_EQ(run({"exec", "--settings", "@reader.xml", "--save", "GS1AIENA3"}).code, 0);
    result = run({"format", "--settings", "@reader.xml", "10AB"});
    EXPECT_EQ(result.out, "<Element AI=\"10\">AB</Element>\n");
    EXPECT_EQ(result.code, 0);
}

TEST_F(ToolTest, DefaultsIsTheLibrarysDefaultFile)
{
    const std::string expected = defaultFile();
    ASSERT_THAT(expected, StartsWith("<?xml"));

    ToolRun result = run({"defaults"});
    EXPECT_EQ(result.out, expected);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.code, 0);

    result = run({"defaults", "-o", "@written.xml"});
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(readBytes(dir.path("written.xml")), expected);
}

TEST_F(ToolTest, ShowListsEverySettingWithItsMeaning)
{
    ToolRun result = run({"show"});
    EXPECT_EQ(result.out,
        "Value commands\n"
        "  GS1ENA        1  GS1 formatting on\n"
        "  GS1AIENA      2  AIs in parentheses\n"
        "  GS1AIHDRFENA  1  the header also before the first AI\n"
        "  GS1AITRLLENA  1  the trailer also after the last AI\n"
        "  GS1FNCENA     1  GS ends a variable-length field\n"
        "  GS1DATENA     1  dates always with six digits\n"
        "  GS1EXLENA     0  every AI is written\n"
        "  GS1GTINENA    0  GTIN-only output off\n"
        "  GS1GTINCKD    0  GTIN-only output without check digit\n"
        "  GS1DCPENA     0  measures without decimal point\n"
        "  GS1URLENA     0  URL output off\n"
        "  KBDALT        0  keyboard setting 0; no output depends on it\n"
        "  DBGWRNSAME    0  off\n"
        "\n"
        "GS1 texts\n"
        "  GS1ORDBK2        (none)  the AIs written first, in this order\n"
        "  GS1FNCBK2        (none)  the FNC1 text\n"
        "  GS1AIHDRBK2 ALL  (none)  the header of every AI, used instead of their own while set\n"
        "  GS1AISPRBK2 ALL  (none)  the separator of every AI, used instead of their own while set\n"
        "  GS1AITRLBK2 ALL  (none)  the trailer of every AI, used instead of their own while set\n"
        "\n"
        "Prefixes and suffixes\n"
        "  PREBK2 GS1  (none)  the prefix of GS1 data, which format writes\n"
        "  PREBK2 IDM  (none)  the prefix of IDM data\n"
        "  PREBK2 QRC  (none)  the prefix of QRC data\n"
        "  PREBK2 PDF  (none)  the prefix of PDF data\n"
        "  SUFBK2 GS1  (none)  the suffix of GS1 data, which format writes\n"
        "  SUFBK2 IDM  (none)  the suffix of IDM data\n"
        "  SUFBK2 QRC  (none)  the suffix of QRC data\n"
        "  SUFBK2 PDF  (none)  the suffix of PDF data\n");
    EXPECT_EQ(result.code, 0);

    // The settings of a file, affixes shown readably.
    ASSERT_EQ(run({"defaults", "-o", "@reader.xml"}).code, 0);
    result = run({"exec", "--settings", "@reader.xml", "--save", std::string(kAimPrefix) + ";" + kCrSuffix,
        "SUFBK2;K515243K;MNUSAV;K20K;MNUSAV", "GS1AITRLBK2;K3130K;MNUSAV;K5DK;MNUSAV"});
    EXPECT_EQ(result.out,
        "GS1AITRLBK2 10: (none) -> \"]\" (the trailer of AI 10, Batch or Lot Number)\n"
        "PREBK2 GS1: (none) -> \"<0xFF>AIM\" (the prefix of GS1 data, which format writes; the AIM marker, "
        "replaced by the AIM identifier)\n"
        "SUFBK2 GS1: (none) -> \"<CR>\" (the suffix of GS1 data, which format writes)\n"
        "SUFBK2 QRC: (none) -> \" \" (the suffix of QRC data)\n");
    result = run({"show", "--settings", "@reader.xml"});
    EXPECT_THAT(result.out,
        HasSubstr("  PREBK2 GS1  \"<0xFF>AIM\"  the prefix of GS1 data, which format writes; the AIM marker, "
                  "replaced by the AIM identifier\n"
                  "  PREBK2 IDM  (none)       the prefix of IDM data\n"));
    EXPECT_THAT(result.out, HasSubstr("  SUFBK2 QRC  \" \"          the suffix of QRC data\n"));
    EXPECT_THAT(
        result.out, HasSubstr("  GS1AITRLBK2 10   \"]\"     the trailer of AI 10, Batch or Lot Number\n"));

    // A value that only a settings file can bring.
    std::string file = defaultFile();
    const std::string alt = "<KBD cm=\"ALT\">";
    file.replace(file.find(alt + "0"), alt.size() + 1, alt + "7");
    writeBytes(dir.path("odd.xml"), file);
    result = run({"show", "--settings", "@odd.xml"});
    EXPECT_THAT(result.out, HasSubstr("  KBDALT        7  outside 0 to 2, as loaded from a settings file\n"));
    EXPECT_EQ(result.code, 0);
}

TEST_F(ToolTest, WrongUsageAndUnusableFilesExitWithTwo)
{
    writeBytes(dir.path("partial.xml"), "<?xml version=\"1.0\" encoding=\"Shift-Jis\" ?>\r\n<ZalMenu>\r\n");
    // clang-format off
    const Case cases[] = {
        /* 0*/ {{}, "", "A subcommand is required", 2},
        /* 1*/ {{"frobnicate"}, "", "A subcommand is required", 2},
        /* 2*/ {{"exec"}, "", "LINE is required", 2},
        /* 3*/ {{"exec", "--save", "KBDALT1"}, "", "--save requires --settings", 2},
        /* 4*/ {{"exec", "--settings", "@missing.xml", "KBDALT1"}, "", "cannot read '", 2},
        /* 5*/ {{"show", "--settings", "@partial.xml"}, "", "partial.xml' is not a complete settings file", 2},
        /* 6*/ {{"defaults", "-o", "@no/such/dir/reader.xml"}, "", "cannot write the settings file '", 2},
        /* 7*/ {{"show", "--bogus"}, "", "The following argument was not expected: --bogus", 2},
        /* 8*/ {{"format", "--aim", "C", "01"}, "", "--aim: must be two characters", 2},
        /* 9*/ {{"format", "--gs", "", "01"}, "", "--gs: must be one character", 2},
        /*10*/ {{"format", "--capacity", "0", "01"}, "", "--capacity: Value 0 not in range", 2},
        /*11*/ {{"format", "--settings", "@missing.xml", "01"}, "", "cannot read '", 2},
    };
    // clang-format on
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        const ToolRun result = run(cases[i].arguments);
        EXPECT_EQ(result.out, cases[i].out);
        EXPECT_THAT(result.err, HasSubstr(cases[i].err));
        EXPECT_EQ(result.code, cases[i].code);
    }
}

TEST_F(ToolTest, HelpGivesAnExampleEverywhereAndVersionItsNumber)
{
    for (const std::string command : {"", "exec", "format", "show", "defaults"}) {
        SCOPED_TRACE(command);
        const ToolRun result = command.empty() ? run({"--help"}) : run({command, "--help"});
        EXPECT_THAT(result.out, HasSubstr("Example:\n  zalmenu " + command));
        EXPECT_EQ(result.code, 0);
    }
    EXPECT_THAT(run({"--help"}).out, HasSubstr("Exit codes: 0 done; 1 a command line"));
    const ToolRun version = run({"--version"});
    EXPECT_EQ(version.out, "zalmenu " ZALMENU_VERSION "\n");
    EXPECT_EQ(version.code, 0);
}

} // namespace
} // namespace Zalvoria::Testing
