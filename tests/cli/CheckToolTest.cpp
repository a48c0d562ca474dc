#include "ToolFixture.h"

#include <utility>

namespace Zalvoria::Testing {
namespace {

using Edits = std::vector<std::pair<std::string, std::string>>;

// The library's file of every default with each edit's first text replaced by its second.
std::string edited(std::string file, const Edits& edits)
{
    for (const auto& [from, to] : edits) {
        const size_t at = file.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            file.replace(at, from.size(), to);
    }
    return file;
}

std::string crlf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// clang-format off
constexpr char kValues[] = "<GS1 cm=\"ENA\">1</GS1><GS1 cm=\"AIENA\">2</GS1><GS1 cm=\"AIHDRFENA\">1</GS1>"
                           "<GS1 cm=\"AITRLLENA\">1</GS1><GS1 cm=\"FNCENA\">1</GS1><GS1 cm=\"DATENA\">1</GS1>"
                           "<GS1 cm=\"EXLENA\">0</GS1><GS1 cm=\"GTINENA\">0</GS1><GS1 cm=\"GTINCKD\">0</GS1>"
                           "<GS1 cm=\"DCPENA\">0</GS1><GS1 cm=\"URLENA\">0</GS1>";
// clang-format on
constexpr char kKeyboard[] = "<KBD cm=\"ALT\">0</KBD>";
constexpr char kGs1Missing[] = "a line of the GS1 menu (<GS1 cm=\"ENA\">..., or the FNCBK2, ORDBK2, "
                               "AIHDRBK2, AISPRBK2 or AITRLBK2 line) is missing or unreadable";
const std::string kWrite2 = "; write a value from 0 to 2";

// What xmllint --format makes of the library's file with a common header, a trailer of
// AI 10 and a GS1 suffix: one element to a line, and empty ones closed in their tag.
const std::string kPrettyPrinted = crlf({"<?xml version=\"1.0\" encoding=\"Shift-Jis\"?>", "<ZalMenu>",
    "  <GS1 cm=\"ENA\">1</GS1>", "  <GS1 cm=\"AIENA\">2</GS1>", "  <GS1 cm=\"AIHDRFENA\">1</GS1>",
    "  <GS1 cm=\"AITRLLENA\">1</GS1>", "  <GS1 cm=\"FNCENA\">1</GS1>", "  <GS1 cm=\"DATENA\">1</GS1>",
    "  <GS1 cm=\"EXLENA\">0</GS1>", "  <GS1 cm=\"GTINENA\">0</GS1>", "  <GS1 cm=\"GTINCKD\">0</GS1>",
    "  <GS1 cm=\"DCPENA\">0</GS1>", "  <GS1 cm=\"URLENA\">0</GS1>", "  <GS1 cm=\"FNCBK2\"/>",
    "  <GS1 cm=\"ORDBK2\"/>", "  <GS1 cm=\"AIHDRBK2\">", "    <KK cm=\"ALL\">5B</KK>", "  </GS1>",
    "  <GS1 cm=\"AISPRBK2\"/>", "  <GS1 cm=\"AITRLBK2\">", "    <KK cm=\"10\">5D</KK>", "  </GS1>",
    "  <UNM cm=\"PREBK2\"/>", "  <UNM cm=\"SUFBK2\">", "    <KK cm=\"GS1\">0D0A</KK>", "  </UNM>",
    "  <KBD cm=\"ALT\">0</KBD>", "  <DBG cm=\"WRNSAME\">0</DBG>", "</ZalMenu>"});

// Hand-edited files: each line that loads otherwise than it says, in the reader's own
// terms, and 1; a file the reader refuses says so last.
TEST_F(ToolTest, CheckListsEachLineThatLoadsOtherwiseThanItSays)
{
    const std::string defaults = defaultFile();
    const std::string thirtyOne(62, '3');
    const std::string gs1Refused
        = "the reader refuses the file: '@' is not a complete settings file: " + std::string(kGs1Missing);
    const std::string affixRefused
        = "the reader refuses the file: '@' is not a complete settings file: the affix menu's "
          "<UNM cm=\"PREBK2\"> or <UNM cm=\"SUFBK2\"> line is missing or unreadable";
    struct {
        std::string file;
        std::vector<std::string> out;
    } const cases[] = {
        // clang-format off
        // Values.
        /* 0*/ {edited(defaults, {{"cm=\"AIENA\">2<", "cm=\"AIENA\"> 2 <"}}),
            {"line 3: GS1AIENA ' 2 ' loads as 0: the reader reads no number with spaces around it; write 2"}},
        /* 1*/ {edited(defaults, {{kKeyboard, "<KBD cm=\"ALT\">-1</KBD>"}}),
            {"line 11: KBDALT '-1' loads as 0: the reader reads no sign before a number" + kWrite2}},
        /* 2*/ {edited(defaults, {{kKeyboard, "<KBD cm=\"ALT\">99999999999</KBD>"}}),
            {"line 11: KBDALT '99999999999' loads as 1215752191: the reader wraps a number above 2147483647" + kWrite2}},
        /* 3*/ {edited(defaults, {{"cm=\"WRNSAME\">0<", "cm=\"WRNSAME\">4294967296<"}}),
            {"line 12: DBGWRNSAME '4294967296' loads as 0: the reader wraps a number above 2147483647; write a value from 0 to 1"}},
        /* 4*/ {edited(defaults, {{"cm=\"ENA\">1<", "cm=\"ENA\">1x<"}, {kKeyboard, "<KBD cm=\"ALT\">+1</KBD>"}}),
            {"line 3: GS1ENA '1x' loads as 0: the reader reads a value only when it is all digits; write a value from 0 to 1",
             "line 11: KBDALT '+1' loads as 0: the reader reads no sign before a number; write 1"}},
        /* 5*/ {edited(defaults, {{"cm=\"URLENA\">0<", "cm=\"URLENA\"><"}}),
            {"line 3: GS1URLENA '' loads as 0: the reader reads a value only when it is all digits" + kWrite2}},
        // Hexadecimal digits.
        /* 6*/ {edited(defaults, {{"cm=\"FNCBK2\"><", "cm=\"FNCBK2\">5B4<"}}),
            {"line 4: GS1FNCBK2 '5B4' loads as \"[\": the reader drops a last hexadecimal digit that has no pair; write two digits for each byte"}},
        /* 7*/ {edited(defaults, {{"cm=\"AIHDRBK2\"><", "cm=\"AIHDRBK2\"><KK cm=\"ALL\">5G</KK><"}}),
            {"line 6: GS1AIHDRBK2 ALL '5G' loads as \"<0xFF>\": '5G' is not a pair of hexadecimal digits, which the reader reads as the byte 0xFF"}},
        /* 8*/ {edited(defaults, {{"cm=\"AITRLBK2\"><", "cm=\"AITRLBK2\"><KK cm=\"21\">" + thirtyOne + "</KK><"},
                                  {"cm=\"SUFBK2\"><", "cm=\"SUFBK2\"><KK cm=\"ALL\">0D0</KK><"}}),
            {"line 8: GS1AITRLBK2 21 '" + thirtyOne + "' loads as \"" + std::string(30, '3') + "\": the reader keeps the first 30 bytes of a text",
             "line 10: SUFBK2 ALL '0D0' loads as \"<CR>\": the reader drops a last hexadecimal digit that has no pair; write two digits for each byte"}},
        // Elements the menus pass over, and why.
        /* 9*/ {edited(defaults, {{"</ZalMenu>", "<SCN cm=\"BEEP\">1</SCN>\r\n<GS1 cm=\"AIMODE\">3</GS1>\r\n"
                                                 "<GS1 cm=\"FNCCL2\"></GS1>\r\n<GS1>1</GS1>\r\n"
                                                 "<kbd cm=\"ALT\">1</kbd><KBD cm='ALT'>1</KBD>\r\n</ZalMenu>"}}),
            {"line 13: <SCN cm=\"BEEP\"> is passed over: no menu of the reader is named SCN",
             "line 14: <GS1 cm=\"AIMODE\"> is passed over: the GS1 menu has no command AIMODE",
             "line 15: <GS1 cm=\"FNCCL2\"> is passed over: GS1FNCCL2 is a command, not a setting that a settings file keeps",
             "line 16: <GS1> is passed over: the reader finds a setting only by its cm=\"...\"",
             "line 17: <kbd cm=\"ALT\"> is passed over: the reader finds only the start tag <KBD cm=\"ALT\">, written exactly so",
             "line 17: <KBD cm='ALT'> is passed over: the reader finds only the start tag <KBD cm=\"ALT\">, written exactly so"}},
        // Settings given again, on the line they were taken from or after it.
        /*10*/ {edited(defaults, {{"</ZalMenu>", "<GS1 cm=\"AIENA\">3</GS1>\r\n<KBD cm=\"ALT\">2</KBD>\r\n</ZalMenu>"}}),
            {"line 13: the GS1 menu's values here are passed over: it takes them from line 3",
             "line 14: the keyboard menu's values here are passed over: it takes them from line 11"}},
        /*11*/ {edited(defaults, {{kKeyboard, "<KBD cm=\"ALT\">1</KBD><KBD cm=\"ALT\">2</KBD>"},
                                  {"cm=\"AITRLBK2\"><", "cm=\"AITRLBK2\"><KK cm=\"ALL\">5D</KK><KK cm=\"10\">29</KK><"},
                                  {"<GS1 cm=\"ORDBK2\"></GS1>", "<GS1 cm=\"ORDBK2\"></GS1>\r\n<GS1 cm=\"FNCBK2\">41</GS1>"}}),
            {"line 6: <GS1 cm=\"FNCBK2\"> is passed over: the GS1 menu takes <GS1 cm=\"FNCBK2\"> from line 4",
             "line 9: <KK cm=\"10\"> is passed over: the reader reads no entry after <KK cm=\"ALL\">",
             "line 12: the second <KBD cm=\"ALT\"> of the line is passed over: the reader reads the first"}},
        // Lines the reader refuses, and so the file.
        /*12*/ {edited(defaults, {{"cm=\"AIHDRBK2\"><", "cm=\"AIHDRBK2\"><KK cm=\"999\">5B</KK><"}}),
            {"line 6: <GS1 cm=\"AIHDRBK2\"> is refused: its entry <KK cm=\"999\"> names no AI the reader knows; so the reader refuses the file",
             gs1Refused}},
        /*13*/ {edited(defaults, {{"cm=\"ORDBK2\"><", "cm=\"ORDBK2\">31372C3G<"}}),
            {"line 5: <GS1 cm=\"ORDBK2\"> is refused: its list '17,' is not one of AIs the reader knows; so the reader refuses the file",
             gs1Refused}},
        /*14*/ {edited(defaults, {{"cm=\"PREBK2\"><", "cm=\"PREBK2\"><KK cm=\"EAN\">41</KK><"}}),
            {"line 9: <UNM cm=\"PREBK2\"> is refused: its entry <KK cm=\"EAN\"> names no symbology the affix menu keeps; so the reader refuses the file",
             affixRefused}},
        /*15*/ {edited(defaults, {{"cm=\"PREBK2\"><", "cm=\"PREBK2\"><KK cm=\"QRC\">" + thirtyOne + "</KK><"}}),
            {"line 9: <UNM cm=\"PREBK2\"> is refused: its entry <KK cm=\"QRC\"> holds more than the 30 bytes an affix keeps; so the reader refuses the file",
             affixRefused}},
        /*16*/ {edited(defaults, {{std::string(kKeyboard) + "\r\n", ""}}),
            {"the reader refuses the file: '@' is not a complete settings file: the keyboard menu's line <KBD cm=\"ALT\"> is missing or unreadable"}},
        // The whole file on one line, and elements one to a line.
        /*17*/ {crlf({std::string(kValues) + "<GS1 cm=\"FNCBK2\"></GS1><KBD cm=\"ALT\">0</KBD>"}),
            {"line 1: <GS1 cm=\"FNCBK2\"> is passed over: the GS1 menu takes one of its lines from each line of the file, and took its values from this one; put <GS1 cm=\"FNCBK2\"> on a line of its own",
             gs1Refused}},
        /*18*/ {kPrettyPrinted,
            {"line 3: the GS1 menu's values stand on lines 3 to 13: the reader takes them only from one line that holds all 11, and refuses the file; put them on one line",
             "line 14: <GS1 cm=\"FNCBK2\"/> is passed over: the reader takes no element without its end tag; write <GS1 cm=\"FNCBK2\"></GS1>",
             "line 15: <GS1 cm=\"ORDBK2\"/> is passed over: the reader takes no element without its end tag; write <GS1 cm=\"ORDBK2\"></GS1>",
             "line 17: <KK cm=\"ALL\"> is passed over: the reader reads an entry only on the line of its section (<GS1 cm=\"AIHDRBK2\"> on line 16); put them on one line",
             "line 19: <GS1 cm=\"AISPRBK2\"/> is passed over: the reader takes no element without its end tag; write <GS1 cm=\"AISPRBK2\"></GS1>",
             "line 21: <KK cm=\"10\"> is passed over: the reader reads an entry only on the line of its section (<GS1 cm=\"AITRLBK2\"> on line 20); put them on one line",
             "line 23: <UNM cm=\"PREBK2\"/> is passed over: the reader takes no element without its end tag; write <UNM cm=\"PREBK2\"></UNM>",
             "line 25: <KK cm=\"GS1\"> is passed over: the reader reads an entry only on the line of its section (<UNM cm=\"SUFBK2\"> on line 24); put them on one line",
             gs1Refused}},
        /*19*/ {edited(defaults, {{"<GS1 cm=\"URLENA\">0</GS1>", "\r\n<GS1 cm=\"URLENA\">0</GS1>"}}),
            {"line 3: the GS1 menu's values stand on lines 3 to 4: the reader takes them only from one line that holds all 11, and refuses the file; put them on one line",
             gs1Refused}},
        /*20*/ {edited(defaults, {{"<GS1 cm=\"URLENA\">0</GS1>", ""}}),
            {"line 3: the GS1 menu's values here lack <GS1 cm=\"URLENA\">: the reader takes them only from one line that holds all 11, and refuses the file",
             gs1Refused}},
        // clang-format on
    };
    const std::string path = dir.path("edited.xml");
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        writeBytes(path, cases[i].file);
        std::string out;
        for (std::string line : cases[i].out) {
            if (const size_t at = line.find("'@'"); at != std::string::npos)
                line.replace(at + 1, 1, path);
            out += line + "\n";
        }
        const ToolRun result = run({"check", path});
        EXPECT_EQ(result.out, out);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.code, 1);
    }
}

// What the tool itself writes loads as it says; a file that cannot be read is 2.
TEST_F(ToolTest, CheckFindsTheToolsOwnFilesCleanAndTellsAFileItCannotRead)
{
    ASSERT_EQ(run({"defaults", "-o", "@defaults.xml"}).code, 0);
    const ToolRun saved = run({"exec", "--settings", "@saved.xml", "--save", "--prefix", "GS1=<0xFF>AIM",
        "--suffix", "ALL=<CR><LF>", "--header", "ALL=[", "--separator", "01=:", "--trailer", "10,21=]",
        "--order", "17,10", "--fnc1", "<GS><0x80>", "GS1AIENA3;GS1FNCENA2;KBDALT2;DBGWRNSAME1"});
    ASSERT_EQ(saved.code, 0) << saved.err;
    const Case cases[] = {
        /* 0*/ {{"check", "@defaults.xml"}, "'" + dir.path("defaults.xml") + "' loads as it says\n", "", 0},
        /* 1*/ {{"check", "@saved.xml"}, "'" + dir.path("saved.xml") + "' loads as it says\n", "", 0},
        /* 2*/ {{"check", "@"}, "", "zalmenu: cannot read '" + dir.path("") + "': it is a directory\n", 2},
        /* 3*/ {{"check", ""}, "", "zalmenu: the path is empty\n", 2},
        /* 4*/ {{"check"}, "", "zalmenu: FILE is required (see 'zalmenu check --help')\n", 2},
    };
    expectRuns(cases);
    // The reason for a file that is not there is the system's, in its own words.
    const ToolRun missing = run({"check", "@missing.xml"});
    EXPECT_EQ(missing.out, "");
    EXPECT_THAT(missing.err, testing::StartsWith("zalmenu: cannot read '" + dir.path("missing.xml") + "': "));
    EXPECT_EQ(missing.code, 2);
}

// Every subcommand that loads a settings file warns of its lines on standard error
// and does what the reader does with what it loaded; --quiet leaves the warnings out.
TEST_F(ToolTest, LoadingASettingsFileWarnsOfItsLinesUnlessQuiet)
{
    const std::string defaults = defaultFile();
    writeBytes(dir.path("clean.xml"), defaults);
    writeBytes(dir.path("edited.xml"), edited(defaults, {{kKeyboard, "<KBD cm=\"ALT\">-1</KBD>"}}));
    ASSERT_EQ(run({"barcode", "-o", "@menu.png", "KBDALT1"}).code, 0);
    const std::string warning = "zalmenu: warning: " + dir.path("edited.xml")
        + " line 11: KBDALT '-1' loads as 0: the reader reads no sign before a number" + kWrite2 + "\n";
    const std::vector<std::vector<std::string>> commands = {
        {"exec", "GS1AIENA3"},
        {"format", "(01)04912345678904(10)ABC"},
        {"show"},
        {"lines"},
        {"sheet", "-o", "@sheet.svg"},
        {"scan", "@menu.png"},
    };
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command.front());
        std::vector<std::string> clean = command;
        clean.insert(clean.begin() + 1, {"--settings", "@clean.xml"});
        std::vector<std::string> warned = command;
        warned.insert(warned.begin() + 1, {"--settings", "@edited.xml"});
        std::vector<std::string> quiet = warned;
        quiet.insert(quiet.begin() + 1, "--quiet");
        std::vector<std::string> cleanQuiet = clean;
        cleanQuiet.insert(cleanQuiet.begin() + 1, "--quiet");
        const ToolRun expected = run(clean);
        ASSERT_EQ(expected.code, 0) << expected.err;
        ASSERT_EQ(expected.err, "");
        const std::string sheet = command.front() == "sheet" ? readBytes(dir.path("sheet.svg")) : "";
        // scan --quiet also leaves out the image and symbology before each line.
        const std::string quietOut = run(cleanQuiet).out;
        for (const auto& [arguments, err, out] :
            {std::tuple(warned, warning, expected.out), std::tuple(quiet, std::string(), quietOut)}) {
            const ToolRun result = run(arguments);
            EXPECT_EQ(result.out, out);
            EXPECT_EQ(result.err, err);
            EXPECT_EQ(result.code, 0);
            if (!sheet.empty()) {
                EXPECT_EQ(readBytes(dir.path("sheet.svg")), sheet);
            }
        }
    }
    // A file the reader refuses: its lines, then why.
    writeBytes(dir.path("pretty.xml"), kPrettyPrinted);
    const ToolRun refused = run({"show", "--settings", "@pretty.xml"});
    EXPECT_EQ(refused.out, "");
    EXPECT_THAT(refused.err,
        testing::StartsWith("zalmenu: warning: " + dir.path("pretty.xml")
            + " line 3: the GS1 menu's values stand on lines 3 to 13: "));
    EXPECT_THAT(refused.err,
        testing::EndsWith("zalmenu: '" + dir.path("pretty.xml")
            + "' is not a complete settings file: " + kGs1Missing + "\n"));
    EXPECT_EQ(refused.code, 2);
}

} // namespace
} // namespace Zalvoria::Testing
