#include "ToolFixture.h"

#include <filesystem>

#include <sys/inotify.h>

#include <cstring>

namespace Zalvoria::Testing {
namespace {

using testing::EndsWith;

// The warning that an FNC1 text is set where the FNC1 mode does not write it.
std::string unusedFnc1(const std::string& text)
{
    return "zalmenu: warning: the FNC1 text \"" + text
        + "\" is not written: GS1FNCENA is 1, and only GS1FNCENA2 writes it in place of GS\n";
}
using testing::HasSubstr;
using testing::StartsWith;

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
        /*11*/ {{"exec", ";KBDALT1"}, "", "zalmenu: line 1: column 1: a ';' with no command before it\n", 1},
        /*12*/ {{"exec", "KBDALT1.KBDALT2"}, "",
                "zalmenu: line 1: '.' at column 8: a '.' ends a line only as its last character\n", 1},
        /*13*/ {{"exec", hundredAndOneCommands()}, "",
                "zalmenu: warning: line 1: 'KBDALT1' at column 9: repeats KBDALT of column 1 in the same line\n"
                "zalmenu: line 1: 'KBDALT2' at column 801: more than 100 commands: "
                "it and those after it were not executed\n", 1},
        // Byte entries and the lists and texts they carry.
        /*14*/ {{"exec", "K4142K"}, "",
                "zalmenu: line 1: 'K4142K' at column 1: a byte entry, "
                "but no text command (such as PREBK2 or GS1FNCBK2) is waiting for bytes\n", 1},
        /*15*/ {{"exec", "PREBK2;K41K;MNUSAV"}, "",
                "zalmenu: line 1: 'MNUSAV' at column 13: it ended a list or text that was refused: "
                "a symbology list is ALL or names among GS1, IDM, QRC, PDF, such as GS1,QRC\n", 1},
        /*16*/ {{"exec", "PREBK2;K4K"}, "",
                "zalmenu: line 1: 'K4K' at column 8: a byte entry refused: an odd number of hexadecimal digits\n", 1},
        /*17*/ {{"exec", "PREBK2;K475331K;MNUSAV;K" + std::string(202, 'A') + "K"}, "",
                "zalmenu: line 1: 'KAAAAAAAAAAAAAAAAAAAAAAA...' at column 24: "
                "a byte entry refused: the text would be longer than 100 bytes\n", 1},
        /*18*/ {{"exec", "PREBK2;PRECA2"}, "",
                "zalmenu: line 1: 'PRECA2' at column 8: "
                "its menu is waiting for the bytes of a text: end that entry with MNUSAV or MNUABT first\n", 1},
        /*19*/ {{"exec", "GS1FNCBK2;GS1ENA0"}, "",
                "zalmenu: line 1: 'GS1ENA0' at column 11: "
                "its menu is waiting for the bytes of a text: end that entry with MNUSAV or MNUABT first\n", 1},
        /*20*/ {{"exec", "GS1ORDBK2;K414C4CK;MNUSAV"}, "",
                "zalmenu: line 1: 'MNUSAV' at column 20: it ended a list or text that was refused: an AI list is ALL "
                "or AIs such as 01,10 (the order list takes no ALL, a text needs AIs that exist)\n", 1},
        /*21*/ {{"exec", "GS1AIENA4"}, "",
                "zalmenu: line 1: 'GS1AIENA4' at column 1: a value above its maximum (GS1AIENA takes 0 to 3)\n", 1},
        // The debug menu's trace stays off standard output, and shows on standard error on request.
        /*22*/ {{"exec", "DBGWRNSAME1"}, "DBGWRNSAME: 0 -> 1 (on)\n", "", 0},
        /*23*/ {{"exec", "--trace", "XYZ"}, "",
                "Failed in mMenuCommand.Search() for XYZ\r\n"
                "zalmenu: line 1: 'XYZ' at column 1: no menu knows it\n", 1},
        /*24*/ {{"exec", "--trace", "DBGDFT"}, "",
                "Succeeded in mMenuCommand.Search() for DBGDFT\r\n"
                "Succeededin Gs1DebugMenu::doCommand() for DBGDFT\r\n"
                "Succeeded in mMenuCommand.Search() for DBGDFT\r\n"
                "Succeededin Gs1DebugMenu::doCommand() for DBGDFT\r\n", 0},
        // Command lines from standard input, one per line; blank lines part groups.
        /*25*/ {{"exec", "KBDALT1", "-"}, "KBDALT: 0 -> 2 (keyboard setting 2; no output depends on it)\n"
                "DBGWRNSAME: 0 -> 1 (on)\n", "", 0, "KBDALT2\r\n\nDBGWRNSAME1\n"},
        /*26*/ {{"exec", "-"}, "", "zalmenu: standard input line 2: 'XYZ' at column 1: no menu knows it\n", 1,
                "KBDALT1\nXYZ\n"},
    };
    // clang-format on
    expectRuns(cases);
}

// Each text option is the byte-entry line it stands for, executed in the order given.
TEST_F(ToolTest, TextOptionsBecomeTheLinesTheyStandFor)
{
    const struct {
        std::vector<std::string> options;
        std::string line;
        std::string err = "";
    } cases[] = {
        /* 0*/ {{"--prefix", "GS1=<STX>"}, "PREBK2;K475331K;MNUSAV;K02K;MNUSAV"},
        /* 1*/
        {{"--suffix", "ALL=<CR><LF>"}, "SUFBK2;K414C4CK;MNUSAV;K0D0AK;MNUSAV",
            allAffixWarning("--suffix", "ALL=<CR><LF>")},
        /* 2*/ {{"--header", "10,21=["}, "GS1AIHDRBK2;K31302C3231K;MNUSAV;K5BK;MNUSAV"},
        /* 3*/ {{"--separator", "ALL=:"}, "GS1AISPRBK2;K414C4CK;MNUSAV;K3AK;MNUSAV"},
        /* 4*/ {{"--trailer", "10=]"}, "GS1AITRLBK2;K3130K;MNUSAV;K5DK;MNUSAV"},
        /* 5*/ {{"--fnc1", "<GS>"}, "GS1FNCBK2;K1DK;MNUSAV"},
        /* 6*/ {{"--order", "01,10,17"}, "GS1ORDBK2;K30312C31302C3137K;MNUSAV"},
        // Escapes, names in either case, lists of several names, a measure family.
        /* 7*/ {{"--prefix", "QRC,PDF=\\x02A"}, "PREBK2;K5152432C504446K;MNUSAV;K0241K;MNUSAV"},
        /* 8*/ {{"--suffix", "GS1=<cr>\\\\\\<x>"}, "SUFBK2;K475331K;MNUSAV;K0D5C3C783EK;MNUSAV"},
        /* 9*/ {{"--order", "310n,3103,8200"}, "GS1ORDBK2;K3331302C333130332C38323030K;MNUSAV"},
        /*10*/ {{"--trailer", "10=<0xff> "}, "GS1AITRLBK2;K3130K;MNUSAV;KFF20K;MNUSAV"},
        // An empty text empties what the list names.
        /*11*/ {{"--prefix", "GS1="}, "PRECL2;K475331K;MNUSAV"},
        /*12*/ {{"--header", "ALL="}, "GS1AIHDRCL2;K414C4CK;MNUSAV"},
        /*13*/ {{"--fnc1", ""}, "GS1FNCCL2"},
        /*14*/ {{"--order", ""}, "GS1ORDCL2"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        std::vector<std::string> arguments{"exec", "--show-line"};
        arguments.insert(arguments.end(), cases[i].options.begin(), cases[i].options.end());
        const ToolRun result = run(arguments);
        EXPECT_EQ(result.out.substr(0, result.out.find('\n')), cases[i].line);
        EXPECT_EQ(result.err, cases[i].err);
        EXPECT_EQ(result.code, 0);
    }

    // Lines and options run in the order given, and the settings show what they did.
    const ToolRun result = run({"exec", "--show-line", "GS1AIENA3", "--prefix", "GS1=<0xFF>AIM", "PRECA2",
        "--suffix", "GS1=<CR><LF>", "--header", "ALL=["});
    EXPECT_EQ(result.out,
        "GS1AIENA3\n"
        "PREBK2;K475331K;MNUSAV;KFF41494DK;MNUSAV\n"
        "PRECA2\n"
        "SUFBK2;K475331K;MNUSAV;K0D0AK;MNUSAV\n"
        "GS1AIHDRBK2;K414C4CK;MNUSAV;K5BK;MNUSAV\n"
        "GS1AIENA: 2 -> 3 (AIs as XML elements)\n"
        "GS1AIHDRBK2 ALL: (none) -> \"[\" (the header of every AI, used instead of their own while set)\n"
        "SUFBK2 GS1: (none) -> \"<CR><LF>\" (the suffix of GS1 data, in any symbology)\n");
    EXPECT_EQ(result.code, 0);
}

TEST_F(ToolTest, TextOptionsThatCannotBeSetAreRefusedBeforeAnythingRuns)
{
    ASSERT_EQ(run({"defaults", "-o", "@reader.xml"}).code, 0);
    const std::string before = readBytes(dir.path("reader.xml"));
    const std::string thirtyOne(31, 'x');
    const struct {
        std::string option;
        std::string value;
        std::string why;
    } cases[] = {
        /* 0*/ {"--prefix", "GS1=" + thirtyOne, "the text is 31 bytes; a text holds at most 30"},
        /* 1*/
        {"--fnc1", std::string(15, 'x') + "<0x41>" + std::string(15, 'y'),
            "the text is 31 bytes; a text holds at most 30"},
        /* 2*/ {"--prefix", "qrc=x", "'qrc' is no symbology the affix menu knows (GS1, IDM, QRC, PDF)"},
        /* 3*/ {"--suffix", "GS1,,QRC=x", "the list has an empty entry"},
        /* 4*/ {"--prefix", "GS1,IDM,QRC,PDF,GS1,IDM,QRC,PDF=x", "a list names at most 7 symbologies"},
        /* 5*/ {"--header", "14=x", "AI 14 is not one the reader knows"},
        /* 6*/ {"--header", "23=x", "'23' is not an AI: write its digits, such as 01, 3103 or 310n"},
        /* 7*/ {"--header", "1=x", "'1' is not an AI: write its digits, such as 01, 3103 or 310n"},
        /* 8*/ {"--trailer", "310=x", "'310' is not an AI: write its digits, such as 01, 3103 or 310n"},
        /* 9*/ {"--order", "01,ALL", "'ALL' is not an AI: write its digits, such as 01, 3103 or 310n"},
        /*10*/ {"--order", "ALL", "ALL is no order; name the AIs"},
        /*11*/ {"--trailer", "]", "write AIS=TEXT, such as --trailer 10=']'"},
        /*12*/ {"--prefix", "<STX>", "write LIST=TEXT, such as --prefix GS1='<STX>'"},
        /*13*/
        {"--suffix", "GS1=<GSS>",
            "'<GSS>' names no character: did you mean <GS>? (\\<GSS> is the text '<GSS>' itself)"},
        /*14*/ {"--fnc1", "\\q", "'\\q' is no escape: write \\t, \\r, \\n, \\xNN, \\\\ or \\<"},
        /*15*/ {"--fnc1", "a\\", "'\\' is no escape: write \\t, \\r, \\n, \\xNN, \\\\ or \\<"},
        /*16*/ {"--fnc1", "\\x4", "'\\x4' needs two hexadecimal digits"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        const ToolRun result = run(
            {"exec", "--settings", "@reader.xml", "--save", "KBDALT1", cases[i].option, cases[i].value});
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(
            result.err, "zalmenu: " + cases[i].option + " '" + cases[i].value + "': " + cases[i].why + "\n");
        EXPECT_EQ(result.code, 2);
        EXPECT_EQ(readBytes(dir.path("reader.xml")), before);
    }
}

// A text shown by show, typed back into its option, sets the same bytes.
TEST_F(ToolTest, TextOptionsRoundTripThroughShow)
{
    const struct {
        std::string typed;
        std::string shown;
    } cases[] = {
        /* 0*/ {"<STX>", "<STX>"},
        /* 1*/ {"<cr><lf>", "<CR><LF>"},
        /* 2*/ {"\\xFFAIM", "<AIM>"},
        /* 3*/ {"\\x1d\\x7f\\x80", "<GS><DEL><0x80>"},
        /* 4*/ {"a\\\\b", "a\\\\b"},
        /* 5*/ {"\\<GS> <", "\\<GS> <"},
        /* 6*/ {"<x y> \"q\"", "<x y> \"q\""},
        /* 7*/ {"<TAB><ENTER>\\n<FNC1>", "<HT><CR><LF><FNC1>"},
        /* 8*/ {"\\<CRR><AIM>", "\\<CRR><AIM>"},
    };
    const std::string row = "  PREBK2 GS1  \"";
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        ASSERT_EQ(
            run({"exec", "--settings", "@first.xml", "--save", "--prefix", "GS1=" + cases[i].typed}).code, 0);
        const std::string shown = run({"show", "--settings", "@first.xml"}).out;
        const size_t start = shown.find(row);
        ASSERT_NE(start, std::string::npos);
        const size_t end = shown.find("\"  ", start + row.size());
        const std::string value = shown.substr(start + row.size(), end - start - row.size());
        EXPECT_EQ(value, cases[i].shown);

        ASSERT_EQ(run({"exec", "--settings", "@second.xml", "--save", "--prefix", "GS1=" + value}).code, 0);
        EXPECT_EQ(readBytes(dir.path("second.xml")), readBytes(dir.path("first.xml")));
    }
}

// What the library takes without a word gets one on standard error; the lines run as they are.
TEST_F(ToolTest, ExecWarnsOfWhatTheLibraryAcceptsWithoutAWord)
{
    const std::string longText = "K" + std::string(62, '4') + "K"; // 31 bytes of 'D'
    // clang-format off
    const Case cases[] = {
        /* 0*/ {{"exec", "KBDALT1;KBDALT2"}, "KBDALT: 0 -> 2 (keyboard setting 2; no output depends on it)\n",
                "zalmenu: warning: line 1: 'KBDALT2' at column 9: repeats KBDALT of column 1 in the same line\n", 0},
        /* 1*/ {{"exec", "PREBK2;K475331K;MNUSAV;K02K;MNUSAV;PREBK2;K475331K;MNUSAV;K03K;MNUSAV"},
                "PREBK2 GS1: (none) -> \"<ETX>\" (the prefix of GS1 data, in any symbology)\n",
                "zalmenu: warning: line 1: 'PREBK2' at column 36: repeats PREBK2 GS1 of column 1 in the same line\n", 0},
        /* 2*/ {{"exec", "PREBK2;K475331K;MNUSAV;K02K;MNUSAV;PREBK2;K515243K;MNUSAV;K03K;MNUSAV"},
                "PREBK2 GS1: (none) -> \"<STX>\" (the prefix of GS1 data, in any symbology)\n"
                "PREBK2 QRC: (none) -> \"<ETX>\" (the prefix of QR Code data that is not GS1 data)\n", "", 0},
        /* 3*/ {{"exec", "PREBK2;K475331K;MNUSAV;K41ZZ4gK;MNUSAV"},
                "PREBK2 GS1: (none) -> \"A<0xFF><0xFF>\" (the prefix of GS1 data, in any symbology)\n",
                "zalmenu: warning: line 1: 'K41ZZ4gK' at column 24: 'ZZ' is not a pair of hexadecimal digits; "
                "it is stored as the byte 0xFF\n"
                "zalmenu: warning: line 1: 'K41ZZ4gK' at column 24: '4g' is not a pair of hexadecimal digits; "
                "it is stored as the byte 0xFF\n", 0},
        /* 4*/ {{"exec", "GS1FNCBK2;" + longText + ";MNUSAV"},
                "GS1FNCBK2: (none) -> \"" + std::string(30, 'D') + "\" (the FNC1 text)\n",
                "zalmenu: warning: line 1: 'MNUSAV' at column " + std::to_string(11 + longText.size() + 1)
                    + ": the text it ends for GS1FNCBK2 is 31 bytes; the reader keeps its first 30\n"
                    + unusedFnc1(std::string(30, 'D')), 0},
        /* 5*/ {{"exec", "SUFBK2;K414C4CK;MNUSAV"}, "",
                "zalmenu: warning: line 1: the line ends while SUFBK2 waits for its text: end the entry with MNUSAV "
                "(or drop it with MNUABT); the next line goes on with it\n", 0},
        // The entry goes on in the next line, as the library has it.
        /* 6*/ {{"exec", "GS1FNCBK2", "K41K;MNUSAV"}, "GS1FNCBK2: (none) -> \"A\" (the FNC1 text)\n",
                "zalmenu: warning: line 1: the line ends while GS1FNCBK2 waits for its text: end the entry with "
                "MNUSAV (or drop it with MNUABT); the next line goes on with it\n" + unusedFnc1("A"), 0},
        // A dropped entry sets nothing, so the same command may come again without a word.
        /* 7*/ {{"exec", "GS1ORDBK2;K3031K;MNUABT;GS1ORDBK2;K3130K;MNUSAV"},
                "GS1ORDBK2: (none) -> 10 (the AIs written first, in this order)\n", "", 0},
    };
    // clang-format on
    expectRuns(cases);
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
    EXPECT_THAT(result.err, EndsWith("\nzalmenu: '" + path + "' is not written, since a line failed\n"));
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

TEST_F(ToolTest, ExecSaveMakesAFileThatDoesNotExistAndSaysWhyASaveFailed)
{
    ToolRun result = run({"exec", "--settings", "@new.xml", "--save", "KBDALT1"});
    EXPECT_EQ(result.out, std::string("KBDALT: 0 -> 1 (") + kAltMeaning1 + ")\n");
    EXPECT_EQ(result.err,
        "zalmenu: '" + dir.path("new.xml")
            + "' does not exist: starting from every default, and --save creates it\n");
    EXPECT_EQ(result.code, 0);
    std::string expected = defaultFile();
    const std::string alt = "<KBD cm=\"ALT\">0";
    expected.replace(expected.find(alt), alt.size(), "<KBD cm=\"ALT\">1");
    EXPECT_EQ(readBytes(dir.path("new.xml")), expected);

    // A file that was to be made is not, when a line fails, and the tool says so.
    result = run({"exec", "--settings", "@later.xml", "--save", "KBDALT1;KBDALT9"});
    EXPECT_EQ(result.code, 1);
    EXPECT_THAT(result.err, StartsWith("zalmenu: '" + dir.path("later.xml") + "' does not exist"));
    EXPECT_THAT(result.err,
        EndsWith("\nzalmenu: '" + dir.path("later.xml") + "' is not written, since a line failed\n"));
    EXPECT_FALSE(std::filesystem::exists(dir.path("later.xml")));

    // Without --save a missing file is an error, and so is an empty path.
    result = run({"exec", "--settings", "@missing.xml", "KBDALT1"});
    EXPECT_EQ(
        result.err, "zalmenu: cannot read '" + dir.path("missing.xml") + "': No such file or directory\n");
    EXPECT_EQ(result.code, 2);
    result = run({"exec", "--settings", "", "KBDALT1"});
    EXPECT_EQ(result.err, "zalmenu: --settings: the path is empty\n");
    EXPECT_EQ(result.code, 2);

    // A save that fails gives the system's reason, or the path limit.
    result = run({"exec", "--settings", "@no/such/dir/reader.xml", "--save", "KBDALT1"});
    EXPECT_THAT(result.err,
        HasSubstr("zalmenu: cannot write the settings file '" + dir.path("no/such/dir/reader.xml")
            + "': No such file or directory\n"));
    EXPECT_EQ(result.code, 2);
    const std::string longPath = dir.path(std::string(256, 'x'));
    result = run({"defaults", "-o", longPath});
    EXPECT_EQ(result.err,
        "zalmenu: cannot write the settings file '" + longPath
            + "': the path is longer than the 255 characters a settings file's path may have\n");
    EXPECT_EQ(result.code, 2);
}

// A settings file is read once, so that a pipe serves as well as a file; a device, a
// named pipe that nothing writes to and a file too large for any settings are refused
// in words, at once.
TEST_F(ToolTest, ExecReadsSettingsFromPipesAndRefusesWhatIsNoSettingsFile)
{
    std::string file = defaultFile();
    const std::string alt = "<KBD cm=\"ALT\">0";
    file.replace(file.find(alt), alt.size(), "<KBD cm=\"ALT\">2");
    writeBytes(dir.path("reader.xml"), file);
    const std::string changed = "KBDALT: 2 -> 1 (" + std::string(kAltMeaning1) + ")\n";
    const std::string reader = "'" + dir.path("reader.xml") + "'";
    for (const std::string& script : {"\"$ZALMENU\" exec --settings <(cat " + reader + ") KBDALT1",
             "cat " + reader + " | \"$ZALMENU\" exec --settings /dev/stdin KBDALT1"}) {
        SCOPED_TRACE(script);
        const ToolRun result = runShell(script);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, changed);
        EXPECT_EQ(result.code, 0);
    }

    ASSERT_EQ(mkfifo(dir.path("pipe").c_str(), 0600), 0);
    writeBytes(dir.path("large.xml"), file + std::string(1 << 20, ' '));
    const Case cases[] = {
        /* 0*/ {{"exec", "--settings", "/dev/zero", "KBDALT1"}, "",
            "zalmenu: cannot read '/dev/zero': it is a device, not a file or a pipe\n", 2},
        /* 1*/
        {{"exec", "--settings", "@pipe", "KBDALT1"}, "",
            "zalmenu: cannot read '" + dir.path("pipe") + "': it is a named pipe that no program writes to\n",
            2},
        /* 2*/
        {{"exec", "--settings", "@large.xml", "KBDALT1"}, "",
            "zalmenu: cannot read '" + dir.path("large.xml")
                + "': it holds more than the 1048576 bytes a settings file may have\n",
            2},
    };
    expectRuns(cases);
}

// How a save that a signal interrupted went: whether its temporary file was still
// there when the signal was sent, and the tool's exit code (128 + the signal for one
// that ended it).
struct InterruptedSave {
    bool midway = false;
    int code = -1;
};

// Runs `zalmenu exec --settings <target> --save KBDALT1` and sends it `signal` the
// moment its temporary file appears.
InterruptedSave interruptSave(const TempDir& dir, const std::string& target, int signal)
{
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, dir.root().c_str(), IN_CREATE) < 0)
        return {};
    std::vector<std::string> words = {"exec", "--settings", target, "--save", "KBDALT1"};
    std::vector<char*> argv = toolArguments(words);
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_RDWR);
        for (int stream = 0; stream < 3; ++stream)
            dup2(null, stream);
        execv(argv[0], argv.data());
        _exit(127);
    }
    InterruptedSave save;
    alignas(inotify_event) char events[4096];
    pollfd ready{watch, POLLIN, 0};
    bool sent = false;
    while (!sent && poll(&ready, 1, 10000) == 1) {
        const ssize_t length = read(watch, events, sizeof events);
        for (ssize_t offset = 0; !sent && offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + offset);
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if (event->len > 0 && std::strstr(event->name, ".zalmenu-")) {
                kill(child, signal);
                sent = true;
                save.midway = std::filesystem::exists(dir.path(event->name));
            }
        }
    }
    close(watch);
    save.code = exitCodeOf(child);
    return save;
}

// Ctrl-C or SIGTERM during a save lets it end whole, and then ends the tool: no
// temporary file is left. A run killed outright leaves its temporary file, and the
// next save there removes it. The save looks through a directory of 20 000 files for
// such files once its own is made, which gives the signal time to come midway.
TEST_F(ToolTest, ASaveThatASignalInterruptsLeavesNoTemporaryFile)
{
    const std::string target = dir.path("reader.xml");
    for (int i = 0; i < 20000; ++i)
        close(open(dir.path("file" + std::to_string(i)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    const auto temporaries = [&] {
        const std::vector<std::string> names = dir.entries();
        return std::count_if(names.begin(), names.end(),
            [](const std::string& name) { return name.find(".zalmenu-") != std::string::npos; });
    };
    const std::string saved = "<KBD cm=\"ALT\">1</KBD>";
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(signal));
        writeBytes(target, defaultFile());
        const InterruptedSave save = interruptSave(dir, target, signal);
        EXPECT_TRUE(save.midway);
        EXPECT_EQ(save.code, 128 + signal);
        EXPECT_EQ(temporaries(), 0);
        EXPECT_NE(readBytes(target).find(saved), std::string::npos);
    }

    writeBytes(target, defaultFile());
    const InterruptedSave killed = interruptSave(dir, target, SIGKILL);
    EXPECT_TRUE(killed.midway);
    EXPECT_EQ(killed.code, 128 + SIGKILL);
    EXPECT_EQ(temporaries(), 1);
    EXPECT_EQ(readBytes(target), defaultFile());
    EXPECT_EQ(run({"exec", "--settings", "@reader.xml", "--save", "KBDALT1"}).code, 0);
    EXPECT_EQ(temporaries(), 0);
    EXPECT_NE(readBytes(target).find(saved), std::string::npos);
}

// The slips people make when they copy lines and options get a word that says what
// was meant.
TEST_F(ToolTest, CommonSlipsGetAHint)
{
    const std::string altChanged = std::string("KBDALT: 0 -> 1 (") + kAltMeaning1 + ")\n";
    // clang-format off
    const Case cases[] = {
        /* 0*/ {{"exec", "9900GS1AIENA3"}, "",
                "zalmenu: line 1: '9900GS1AIENA3' at column 1: no menu knows it: the 9900 of a menu code is no "
                "part of the line; write 'GS1AIENA3'\n", 1},
        /* 1*/ {{"exec", "-"}, "",
                "zalmenu: standard input line 1: '9900GS1DFT' at column 1: no menu knows it: the 9900 of a menu "
                "code is no part of the line; write 'GS1DFT'\n", 1, "9900GS1DFT;PRECA2\n"},
        /* 2*/ {{"exec", "KBDALT1;gs1aiena3"}, "",
                "zalmenu: line 1: 'gs1aiena3' at column 9: no menu knows it: commands are written in capitals, "
                "'GS1AIENA3'\n", 1},
        /* 3*/ {{"exec", "-"}, altChanged, "", 0, "# from the sheet\n  # indented\nKBDALT1\n"},
        /* 4*/ {{"show", "wh.xml"}, "",
                "zalmenu: unexpected argument 'wh.xml': a settings file is given with its option, 'zalmenu show "
                "--settings wh.xml'\n", 2},
        /* 5*/ {{"show", "-s"}, "", "zalmenu: unknown option '-s'; did you mean '--settings'?\n", 2},
        /* 6*/ {{"format", "-a", "x"}, "", "zalmenu: unknown option '-a'; did you mean '--aim'?\n", 2},
        /* 7*/ {{"show", "--settings", "a.xml", "--settings", "b.xml"}, "",
                "zalmenu: --settings is given 2 times, and zalmenu show takes it once\n", 2},
        /* 8*/ {{"format", "--gs", "|", "--gs=^", "x"}, "",
                "zalmenu: --gs is given 2 times, and zalmenu format takes it once\n", 2},
    };
    // clang-format on
    expectRuns(cases);
}

// On a terminal, the tool says that it waits for lines and how to end them; in a
// pipe it says nothing.
TEST_F(ToolTest, ATerminalIsToldThatTheToolWaitsForLines)
{
    ToolStreams terminal;
    terminal.input = "(01)04912345678904\n";
    terminal.inputTerminal = true;
    ToolRun result = run({"format"}, terminal);
    EXPECT_EQ(result.out, "(01)04912345678904\n");
    EXPECT_EQ(result.err, "zalmenu: reading GS1 data from the terminal, one to a line; Ctrl-D ends them\n");
    terminal.input = "KBDALT1\n";
    result = run({"exec", "-"}, terminal);
    EXPECT_EQ(
        result.err, "zalmenu: reading command lines from the terminal, one to a line; Ctrl-D ends them\n");
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(run({"format"}, "(01)04912345678904\n").err, "");
}

// A Windows path on another system names nothing: the tool says so rather than make
// a file of that name or fail without a word of why.
TEST_F(ToolTest, AWindowsPathOnAnotherSystemIsNamedAsSuch)
{
    const std::string why = "' is a Windows path, which names nothing on this system: write the path as this "
                            "system does, with '/', or ./";
    struct {
        std::vector<std::string> arguments;
        std::string path;
        std::string lead;
    } const cases[] = {
        {{"exec", "--settings", "C:\\Users\\me\\wh.xml", "--save", "KBDALT1"}, "C:\\Users\\me\\wh.xml",
            "--settings: "},
        {{"defaults", "-o", "D:\\wh.xml"}, "D:\\wh.xml", ""},
        {{"scan", "\\\\server\\scans\\a.png"}, "\\\\server\\scans\\a.png", ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path);
        const ToolRun result = run(each.arguments);
        EXPECT_EQ(result.err,
            "zalmenu: " + each.lead + "'" + each.path + why + each.path + " for a file of that very name\n");
        EXPECT_NE(result.code, 0);
        EXPECT_FALSE(std::filesystem::exists(each.path));
    }
    // A path of this system that holds such a name is taken as it stands.
    EXPECT_EQ(run({"defaults", "-o", "@C:\\wh.xml"}).code, 0);
}

} // namespace
} // namespace Zalvoria::Testing
