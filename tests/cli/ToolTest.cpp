#include "ToolFixture.h"

#include <sys/stat.h>

namespace Zalvoria::Testing {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The AIM marker as the GS1 prefix, and CR as the GS1 suffix.
constexpr char kAimPrefix[] = "PREBK2;K475331K;MNUSAV;KFF41494DK;MNUSAV";
constexpr char kCrSuffix[] = "SUFBK2;K475331K;MNUSAV;K0DK;MNUSAV";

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
        "  PREBK2 GS1  (none)  the prefix of GS1 data, in any symbology\n"
        "  PREBK2 IDM  (none)  the prefix of Data Matrix data that is not GS1 data\n"
        "  PREBK2 QRC  (none)  the prefix of QR Code data that is not GS1 data\n"
        "  PREBK2 PDF  (none)  the prefix of PDF417 data that is not GS1 data\n"
        "  SUFBK2 GS1  (none)  the suffix of GS1 data, in any symbology\n"
        "  SUFBK2 IDM  (none)  the suffix of Data Matrix data that is not GS1 data\n"
        "  SUFBK2 QRC  (none)  the suffix of QR Code data that is not GS1 data\n"
        "  SUFBK2 PDF  (none)  the suffix of PDF417 data that is not GS1 data\n");
    EXPECT_EQ(result.code, 0);

    // The settings of a file, affixes shown readably.
    ASSERT_EQ(run({"defaults", "-o", "@reader.xml"}).code, 0);
    result = run({"exec", "--settings", "@reader.xml", "--save", std::string(kAimPrefix) + ";" + kCrSuffix,
        "SUFBK2;K515243K;MNUSAV;K20K;MNUSAV", "GS1AITRLBK2;K3130K;MNUSAV;K5DK;MNUSAV"});
    EXPECT_EQ(result.out,
        "GS1AITRLBK2 10: (none) -> \"]\" (the trailer of AI 10, Batch or Lot Number)\n"
        "PREBK2 GS1: (none) -> \"<AIM>\" (the prefix of GS1 data, in any symbology; the AIM marker, "
        "replaced by the AIM identifier)\n"
        "SUFBK2 GS1: (none) -> \"<CR>\" (the suffix of GS1 data, in any symbology)\n"
        "SUFBK2 QRC: (none) -> \" \" (the suffix of QR Code data that is not GS1 data)\n");
    result = run({"show", "--settings", "@reader.xml"});
    EXPECT_THAT(result.out,
        HasSubstr("  PREBK2 GS1  \"<AIM>\"  the prefix of GS1 data, in any symbology; the AIM marker, "
                  "replaced by the AIM identifier\n"
                  "  PREBK2 IDM  (none)   the prefix of Data Matrix data that is not GS1 data\n"));
    EXPECT_THAT(
        result.out, HasSubstr("  SUFBK2 QRC  \" \"      the suffix of QR Code data that is not GS1 data\n"));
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

TEST_F(ToolTest, CommandsListsEveryCommandWithItsMeaningAndAnExampleOfEachText)
{
    const ToolRun result = run({"commands"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.err, "");
    // Grouped by menu, in the order the menus are offered a command.
    const size_t gs1 = result.out.find("GS1 menu");
    const size_t affix = result.out.find("Affix menu");
    const size_t keyboard = result.out.find("Keyboard menu");
    const size_t debug = result.out.find("Debug menu");
    const size_t entry = result.out.find("Byte entry");
    EXPECT_EQ(gs1, 0u);
    EXPECT_TRUE(gs1 < affix && affix < keyboard && keyboard < debug && debug < entry) << result.out;
    // Every command of every menu's table, each once.
    for (const char* command :
        {"GS1DFT ", "GS1ENAn ", "GS1ORDBK2 ", "GS1ORDCL2 ", "GS1AIENAn ", "GS1AIHDRBK2 ", "GS1AIHDRCL2 ",
            "GS1AIHDRCA2 ", "GS1AISPRBK2 ", "GS1AISPRCL2 ", "GS1AISPRCA2 ", "GS1AITRLBK2 ", "GS1AITRLCL2 ",
            "GS1AITRLCA2 ", "GS1AIHDRFENAn ", "GS1AITRLLENAn ", "GS1FNCENAn ", "GS1FNCBK2 ", "GS1FNCCL2 ",
            "GS1DATENAn ", "GS1EXLENAn ", "GS1GTINENAn ", "GS1GTINCKDn ", "GS1DCPENAn ", "GS1URLENAn ",
            "PREBK2 ", "PRECL2 ", "PRECA2 ", "SUFBK2 ", "SUFCL2 ", "SUFCA2 ", "KBDDFT ", "KBDALTn ",
            "DBGDFT ", "DBGWRNSAMEn ", "K<hex>K ", "MNUSAV ", "MNUABT "}) {
        SCOPED_TRACE(command);
        const std::string row = std::string("\n  ") + command;
        const size_t at = result.out.find(row);
        EXPECT_NE(at, std::string::npos);
        EXPECT_EQ(result.out.find(row, at + 1), std::string::npos);
    }
    // Values with their meanings and the default; text commands with an example of each.
    EXPECT_THAT(result.out,
        HasSubstr("  GS1AIENAn       how AIs are shown (n: 0 to 3, default 2)\n"
                  "                    0  AIs not written\n"
                  "                    1  AIs as plain digits\n"
                  "                    2  AIs in parentheses\n"
                  "                    3  AIs as XML elements\n"));
    EXPECT_THAT(result.out,
        HasSubstr(
            "  PREBK2          sets the prefix of ALL or the listed symbologies\n"
            "                  takes a symbology list (ALL, or names among GS1, IDM, QRC, PDF joined by "
            "commas), then a text of up to 30 bytes\n"
            "                  example: PREBK2;K475331K;MNUSAV;K02K;MNUSAV  (--prefix GS1='<STX>')\n"));
    EXPECT_THAT(result.out,
        HasSubstr("                  example: GS1ORDBK2;K30312C31302C3137K;MNUSAV  (--order 01,10,17)\n"));
    EXPECT_THAT(result.out,
        HasSubstr("                  example: PRECL2;K5152432C504446K;MNUSAV  (--prefix QRC,PDF='')\n"));
    EXPECT_THAT(result.out, HasSubstr("                  example: GS1FNCCL2  (--fnc1 '')\n"));
    size_t examples = 0;
    for (size_t at = result.out.find("example: "); at != std::string::npos;
         at = result.out.find("example: ", at + 1))
        ++examples;
    EXPECT_EQ(examples, 14u); // the BK2 and CL2 commands of the GS1 and affix menus
}

TEST_F(ToolTest, WrongUsageSaysWhatIsWrongAndWhatWasMeant)
{
    writeBytes(dir.path("partial.xml"), "<?xml version=\"1.0\" encoding=\"Shift-Jis\" ?>\r\n<ZalMenu>\r\n");
    std::string noKeyboard = defaultFile();
    noKeyboard.erase(noKeyboard.find("<KBD"), std::string("<KBD cm=\"ALT\">0</KBD>\r\n").size());
    writeBytes(dir.path("no-keyboard.xml"), noKeyboard);
    ASSERT_EQ(mkfifo(dir.path("pipe").c_str(), 0600), 0);
    const std::string subcommands
        = "exec, format, show, check, defaults, commands, lines, sheet, barcode, scan, help";
    // clang-format off
    const Case cases[] = {
        /* 0*/ {{}, "", "zalmenu: a subcommand is required: " + subcommands + " (see 'zalmenu --help')\n", 2},
        /* 1*/ {{"exce", "KBDALT1"}, "", "zalmenu: unknown subcommand 'exce'; did you mean 'exec'?\n", 2},
        /* 2*/ {{"formta"}, "", "zalmenu: unknown subcommand 'formta'; did you mean 'format'?\n", 2},
        /* 3*/ {{"version"}, "", "zalmenu: unknown subcommand 'version'; did you mean '--version'?\n", 2},
        /* 4*/ {{"frobnicate"}, "", "zalmenu: unknown subcommand 'frobnicate'; the subcommands are " + subcommands + "\n", 2},
        /* 5*/ {{"exec", "--setings", "@reader.xml", "KBDALT1"}, "",
                "zalmenu: unknown option '--setings'; did you mean '--settings'?\n", 2},
        /* 6*/ {{"format", "--prefx=GS1=x", "10A"}, "", "zalmenu: unknown option '--prefx'; did you mean '--prefix'?\n", 2},
        /* 7*/ {{"show", "--bogus"}, "", "zalmenu: unknown option '--bogus' (see 'zalmenu show --help')\n", 2},
        /* 8*/ {{"show", "extra"}, "", "zalmenu: unexpected argument 'extra' (see 'zalmenu show --help')\n", 2},
        /* 9*/ {{"--verison"}, "", "zalmenu: unknown option '--verison'; did you mean '--version'?\n", 2},
        /*10*/ {{"help", "exce"}, "", "zalmenu: unknown subcommand 'exce'; did you mean 'exec'?\n", 2},
        /*11*/ {{"exec"}, "", "zalmenu: nothing to execute: give a LINE, '-' for lines from standard input, or a "
                "text option\n", 2},
        /*12*/ {{"exec", "--save", "KBDALT1"}, "",
                "zalmenu: --save requires --settings (see 'zalmenu exec --help')\n", 2},
        /*13*/ {{"format", "--aim", "C", "01"}, "", "zalmenu: --aim: must be two characters (see 'zalmenu format --help')\n", 2},
        /*14*/ {{"format", "--gs", "", "01"}, "", "zalmenu: --gs: must be one character (see 'zalmenu format --help')\n", 2},
        // Settings files that cannot be used: the system's reason, or the menu whose line is missing.
        /*15*/ {{"show", "--settings", "@partial.xml"}, "",
                "zalmenu: '" + dir.path("partial.xml") + "' is not a complete settings file: a line of the GS1 menu "
                "(<GS1 cm=\"ENA\">..., or the FNCBK2, ORDBK2, AIHDRBK2, AISPRBK2 or AITRLBK2 line) is missing or "
                "unreadable\n", 2},
        /*16*/ {{"show", "--settings", "@no-keyboard.xml"}, "",
                "zalmenu: '" + dir.path("no-keyboard.xml") + "' is not a complete settings file: the keyboard menu's "
                "line <KBD cm=\"ALT\"> is missing or unreadable\n", 2},
        /*17*/ {{"format", "--settings", "@missing.xml", "01"}, "",
                "zalmenu: cannot read '" + dir.path("missing.xml") + "': No such file or directory\n", 2},
        /*18*/ {{"show", "--settings", "@"}, "", "zalmenu: cannot read '" + dir.path("") + "': it is a directory\n", 2},
        /*19*/ {{"show", "--settings", ""}, "", "zalmenu: --settings: the path is empty\n", 2},
        /*20*/ {{"defaults", "-o", "@no/such/dir/reader.xml"}, "",
                "zalmenu: cannot write the settings file '" + dir.path("no/such/dir/reader.xml")
                    + "': No such file or directory\n", 2},
        /*21*/ {{"defaults", "-o", "@pipe"}, "",
                "zalmenu: cannot write the settings file '" + dir.path("pipe") + "': it is not a regular file\n", 2},
    };
    // clang-format on
    expectRuns(cases);

    // What CLI11 says of values it refuses, with the same lead and hint.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"format", "--capacity", "0", "01"}, {"format", "--on-error=all", "01"}}) {
        const ToolRun result = run(arguments);
        EXPECT_THAT(result.err, StartsWith("zalmenu: " + arguments[1].substr(0, arguments[1].find('='))));
        EXPECT_THAT(result.err, HasSubstr("(see 'zalmenu format --help')\n"));
        EXPECT_EQ(result.code, 2);
    }
}

// Standard output that cannot take what is written fails the tool, whatever writes it.
TEST_F(ToolTest, AFailedWriteToStandardOutputIsAnErrorWithCodeTwo)
{
    ToolStreams full;
    full.outputPath = "/dev/full";
    full.input = "0104912345678904\n";
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{{"show"},
             {"defaults"}, {"commands"}, {"format", "10AB"}, {"format"}, {"format", "--raw"},
             {"exec", "KBDALT1"}, {"--help"}, {"--version"}, {"help", "format"}}) {
        SCOPED_TRACE(arguments.front() + " " + arguments.back());
        const ToolRun result = run(arguments, full);
        EXPECT_EQ(result.err, "zalmenu: cannot write to standard output: No space left on device\n");
        EXPECT_EQ(result.code, 2);
    }
}

// exec --save saves settings whose every line succeeded though their report cannot be
// written, and says so.
TEST_F(ToolTest, ExecSaveSavesWhenStandardOutputFailsAndSaysSo)
{
    ToolStreams full;
    full.outputPath = "/dev/full";
    const ToolRun result
        = run({"exec", "--settings", "@reader.xml", "--save", "--show-line", "KBDALT1"}, full);
    EXPECT_EQ(result.err,
        "zalmenu: '" + dir.path("reader.xml")
            + "' does not exist: starting from every default, and --save creates it\n"
              "zalmenu: cannot write to standard output: No space left on device\n"
              "zalmenu: '"
            + dir.path("reader.xml") + "' is saved all the same, since every line succeeded\n");
    EXPECT_EQ(result.code, 2);
    EXPECT_THAT(readBytes(dir.path("reader.xml")), HasSubstr("<KBD cm=\"ALT\">1</KBD>"));
}

TEST_F(ToolTest, HelpGivesAnExampleEverywhereAndVersionItsNumber)
{
    for (const std::string command :
        {"", "exec", "format", "show", "check", "defaults", "commands", "help"}) {
        SCOPED_TRACE(command);
        const ToolRun result = command.empty() ? run({"--help"}) : run({command, "--help"});
        EXPECT_THAT(result.out, HasSubstr("Example:\n  zalmenu " + command));
        EXPECT_EQ(result.code, 0);
        if (!command.empty()) {
            EXPECT_EQ(run({"help", command}).out, result.out);
        }
    }
    const ToolRun help = run({"help"});
    EXPECT_EQ(help.out, run({"--help"}).out);
    // An image that cannot be read is one of many that scan goes on after: 1, not 2.
    EXPECT_THAT(help.out,
        HasSubstr("Exit codes:\n  0  done\n  1  a command line or format request failed, an image could not "
                  "be read or gave no barcode, or check found a line that loads otherwise than it says\n"
                  "  2  wrong usage"));
    // The notation's names, and the topic that lists them alone.
    EXPECT_THAT(help.out, HasSubstr("  <TAB>          the same as <HT>\n"));
    EXPECT_THAT(run({"help", "notation"}).out, HasSubstr("  <AIM>          the AIM marker"));
    EXPECT_EQ(help.code, 0);
    // Every text option, where it is taken.
    const std::string exec = run({"exec", "--help"}).out;
    for (const char* option : {"--prefix LIST=TEXT", "--suffix LIST=TEXT", "--header AIS=TEXT",
             "--separator AIS=TEXT", "--trailer AIS=TEXT", "--fnc1 TEXT", "--order AIS", "--show-line"})
        EXPECT_THAT(exec, HasSubstr(option));
    const std::string format = run({"format", "--help"}).out;
    for (const char* option : {"--prefix LIST=TEXT", "--on-error skip|empty|mark", "--keep-empty", "--raw"})
        EXPECT_THAT(format, HasSubstr(option));
    const ToolRun version = run({"--version"});
    EXPECT_EQ(version.out, "zalmenu " ZALMENU_VERSION "\n");
    EXPECT_EQ(version.code, 0);
}

} // namespace
} // namespace Zalvoria::Testing
