#include "ToolFixture.h"

#include <thread>

namespace Zalvoria::Testing {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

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
        /* 2*/ {{"format", "--gs", "|", "10ABC123|0104912345678904", "10A^B"},
                "(10)ABC123<GS>(01)04912345678904\n(10)A^B\n",
                "zalmenu: warning: data 2: (10) A^B: '^' (character 2) is not among the characters GS1 allows "
                "there: letters, digits and !\"%&'()*+,-./:;<=>?_\n", 0},
        /* 3*/ {{"format", "--exec", "GS1AIENA0;GS1ENA0", "10AB^0104912345678904", "--exec", "GS1ENA1"},
                "AB<GS>04912345678904\n", "", 0},
        // Prefixes and suffixes, the AIM identifier for the marker, and ]E0 for the GTIN-13 form.
        /* 4*/ {{"format", "--aim", "C1", "--exec", kAimPrefix, "--exec", kCrSuffix, "0104912345678904"},
                "]C1(01)04912345678904<CR>\n", "", 0},
        /* 5*/ {{"format", "--aim", "d2", "--exec", kAimPrefix, "--exec", "GS1GTINENA1;GS1GTINCKD1", "0104912345678904"},
                "]E04912345678904\n", "", 0},
        /* 6*/ {{"format", "--prefix", "GS1=<STX><0xFF><DEL>\\<", "10AB"}, "<STX><0xFF><DEL><(10)AB\n", "", 0},
        /* 7*/ {{"format", "--suffix", "ALL=<CR><LF>", "--header", "ALL=[", "--trailer", "ALL=]", "--separator",
                "10=:", "0104912345678904", "10AB"}, "[(01)04912345678904]<CR><LF>\n[(10):AB]<CR><LF>\n",
                allAffixWarning("--suffix", "ALL=<CR><LF>"), 0},
        // With GS1 formatting off the data passes unchanged, any byte included.
        /* 8*/ {{"format", "--exec", "GS1ENA0"}, "<SOH><0xFF><GS>x\\\\\n", "", 0, "\x01\xff^x\\\\\n"},
        // A request that fails says why and where, quoting the data, and the tool goes on with the rest.
        /* 9*/ {{"format", "16X", "0104912345678904"}, "(01)04912345678904\n",
                "zalmenu: data 1: AI (16) at position 0 is not one the reader knows in '16X'\n", 1},
        /*10*/ {{"format", "0104912345678", "010491234567890410" + std::string(21, 'L'), "01049123456789041"},
                "",
                "zalmenu: data 1: AI (01) at position 0 needs 14 characters, 11 follow in '0104912345678'\n"
                "zalmenu: data 2: AI (10) at position 16 takes at most 20 characters, 21 follow in "
                "'010491234567890410" + std::string(21, 'L') + "'\n"
                "zalmenu: data 3: the data ends inside the AI at position 16 in '01049123456789041'\n", 1},
        /*11*/ {{"format", "0104912345678904X1", "0104912345678904^10", "10"}, "",
                "zalmenu: data 1: no AI starts at position 16 in '0104912345678904X1'\n"
                "zalmenu: data 2: no AI starts at position 16: a GS after (01), whose length GS1 predefines, "
                "ends nothing and must be left out in '0104912345678904^10'\n"
                "zalmenu: data 3: AI (10) at position 0 has no data in '10'\n", 1},
        /*12*/ {{"format", "--capacity", "18", "0104912345678904", "10AB"}, "(10)AB\n",
                "zalmenu: data 1: output too long: it needs 19 bytes with its NUL, the capacity is 18 "
                "in '0104912345678904'\n", 1},
        /*13*/ {{"format", "--capacity", "19", "0104912345678904"}, "(01)04912345678904\n", "", 0},
        // A capacity beyond any output's needs no buffer of its size.
        /*14*/ {{"format", "--capacity", "2147483647", "0104912345678904"}, "(01)04912345678904\n", "", 0},
        /*15*/ {{"format", "--exec", "KBDALT9", "0104912345678904"}, "",
                "zalmenu: --exec line 1: 'KBDALT9' at column 1: a value above its maximum (KBDALT takes 0 to 2)\n", 1},
        /*16*/ {{"format", "10AB", "-", "10EF"}, "(10)AB\n(10)CD\n(10)EF\n", "", 0, "10CD\n"},
    };
    // clang-format on
    expectRuns(cases);
}

// The forms a person pastes: AIs in brackets, and data that an AIM identifier leads.
TEST_F(ToolTest, FormatTakesTheBracketedFormAndAimIdentifiers)
{
    // clang-format off
    const Case cases[] = {
        // A GS after each field that FNC1 ends when another AI follows: variable ones, and fixed ones of
        // AIs without a length GS1 predefines (7003, 8005).
        /* 0*/ {{"format", "(01)04912345678904(10)ABC123(17)240100", "(10)ABC(01)04912345678904",
                "(01)04912345678904(17)240100(10)X", "(7003)2401011230(8005)123456(10)A"},
                "(01)04912345678904(10)ABC123<GS>(17)240100\n(10)ABC<GS>(01)04912345678904\n"
                "(01)04912345678904(17)240100(10)X\n(7003)2401011230<GS>(8005)123456<GS>(10)A\n", "", 0},
        /* 1*/ {{"format", "--exec", "GS1AIENA1", "(21)A\\(1)(10)B\\(C)"}, "21A(1)<GS>10B(C)\n", "", 0},
        // The identifier is taken off and, without --aim, stands in for the AIM marker.
        /* 2*/ {{"format", "--exec", kAimPrefix, "]C1(01)04912345678904", "]d2010491234567890410AB^17240100",
                "0104912345678904"},
                "]C1(01)04912345678904\n]d2(01)04912345678904(10)AB<GS>(17)240100\n(01)04912345678904\n", "", 0},
        /* 3*/ {{"format", "--aim", "Q3", "--exec", kAimPrefix, "]d2(01)04912345678904", "0104912345678904"},
                "]Q3(01)04912345678904\n]Q3(01)04912345678904\n", "", 0},
        /* 4*/ {{"format", "]C10104912345678904"}, "(01)04912345678904\n", "", 0},
        // Mistakes, placed where they were typed.
        /* 5*/ {{"format", "(011)1", "(1)2", "(10)123(10", "]e0(01)0491234567890(10)A", "(01)04912345678904(17)2401",
                "(17)2401011"},
                "",
                "zalmenu: data 1: '(011)' at position 0 is not an AI: an AI that begins with 01 has 2 digits "
                "in '(011)1'\n"
                "zalmenu: data 2: '(1)' at position 0 is not an AI: an AI is 2 to 4 digits in '(1)2'\n"
                "zalmenu: data 3: the '(' at position 7 opens an AI that no ')' closes in '(10)123(10'\n"
                "zalmenu: data 4: AI (01) at position 3 needs 14 characters, 13 follow in "
                "']e0(01)0491234567890(10)A'\n"
                "zalmenu: data 5: AI (17) at position 18 needs 6 characters, 4 follow in "
                "'(01)04912345678904(17)2401'\n"
                "zalmenu: data 6: AI (17) at position 0 takes 6 characters, 7 follow in '(17)2401011'\n", 1},
    };
    // clang-format on
    expectRuns(cases);
}

// What format shows, typed back in, is the same record: the data takes the notation
// the output is written in, and a GS before a bracket is the bracket's own. (A '(' of
// the data is written bare in the bracketed output, which no reading can tell apart.)
TEST_F(ToolTest, FormatOutputFedBackGivesTheSameRecord)
{
    const std::string data[] = {
        "(01)04912345678904(10)ABC123(17)240100",
        "(10)ABC<GS>(01)04912345678904(21)X<Y>Z",
        "(7003)2401011230(8005)123456(10)A(3103)000123",
        "010491234567890410AB^17240100",
    };
    for (const char* mode : {"GS1AIENA1", "GS1AIENA2"}) {
        for (const std::string& typed : data) {
            SCOPED_TRACE(std::string(mode) + " " + typed);
            const ToolRun first = run({"format", "--exec", mode, typed});
            ASSERT_EQ(first.code, 0) << first.err;
            const std::string shown = first.out.substr(0, first.out.size() - 1);
            const ToolRun again = run({"format", "--exec", mode, shown});
            EXPECT_EQ(again.out, first.out) << again.err;
        }
    }
}

// Batch mode: lines of standard input, and what stands on standard output for each.
TEST_F(ToolTest, FormatBatchesLoseNothingAndAddOnlyWhatIsAsked)
{
    const std::string input = "\xEF\xBB\xBF"
                              "0104912345678904\r\n\n10A^0104912345678904\n16X\n10CD\r\n10EF";
    const std::string lineFailed
        = "zalmenu: standard input line 4: AI (16) at position 0 is not one the reader "
          "knows in '16X'\n";
    const std::string emptyPassed
        = "zalmenu: warning: standard input line 2 is empty and passed over (--keep-empty formats it)\n";
    // clang-format off
    const Case cases[] = {
        /* 0*/ {{"format"}, "(01)04912345678904\n(10)A<GS>(01)04912345678904\n(10)CD\n(10)EF\n",
                emptyPassed + lineFailed, 1, input},
        /* 1*/ {{"format", "--on-error=empty", "--keep-empty"},
                "(01)04912345678904\n\n(10)A<GS>(01)04912345678904\n\n(10)CD\n(10)EF\n", lineFailed, 1, input},
        /* 2*/ {{"format", "--on-error", "mark"},
                "(01)04912345678904\n(10)A<GS>(01)04912345678904\n<ERROR>\n(10)CD\n(10)EF\n",
                emptyPassed + lineFailed, 1, input},
        // --raw adds nothing, unless a separator is asked for.
        /* 3*/ {{"format", "--raw", "10ABC123^0104912345678904", "10D"}, "(10)ABC123\x1d(01)04912345678904(10)D",
                "", 0},
        /* 4*/ {{"format", "--raw", "--separator", "<LF>", "--aim", "d2", "--exec", kAimPrefix, "--exec", kCrSuffix,
                "10AB", "10C"}, "]d2(10)AB\r\n]d2(10)C\r\n", "", 0},
        /* 5*/ {{"format", "--raw", "--separator", "<CR><LF>", "--on-error=mark", "--separator", "ALL=:"},
                "(10):A\r\n<ERROR>\r\n", "zalmenu: standard input line 2: no AI starts at position 0 in 'x'\n", 1,
                "10A\nx\n"},
        /* 6*/ {{"format", "--exec", "GS1ENA0", "--raw", "--keep-empty", "--separator", "|"}, "\x01\xff\x1dx||", "", 0,
                "\x01\xff^x\n\n"},
        /* 7*/ {{"format", "--separator", "<LF>", "10A"}, "",
                "zalmenu: --separator '<LF>': a TEXT without AIS= is written after each record, which only --raw "
                "leaves open\n", 2},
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

// Between a scanner that sends a label now and then and an app that waits for each, every
// answer comes out as soon as its line is in.
TEST_F(ToolTest, FormatAnswersEachLineOfAPipeBeforeTheNextArrives)
{
    PipedTool tool({"format", "--suffix", "GS1=<CR>"});
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        const std::string serial = std::to_string(i);
        ASSERT_TRUE(tool.write("0104912345678904"));
        // Half a line is no record yet.
        std::this_thread::sleep_for(50ms);
        ASSERT_TRUE(tool.write("21" + serial + "\n"));
        EXPECT_EQ(tool.readLine(10s), "(01)04912345678904(21)" + serial + "<CR>\n");
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(tool.exitCode(), 0);

    PipedTool raw({"format", "--raw", "--separator", "<LF>"});
    ASSERT_TRUE(raw.write("10AB\n"));
    EXPECT_EQ(raw.readLine(10s), "(10)AB\n");
    EXPECT_EQ(raw.exitCode(), 0);
}

TEST_F(ToolTest, FormatFailsOnInputItCannotRead)
{
    ToolStreams directory;
    directory.inputPath = dir.root().string();
    ToolRun result = run({"format"}, directory);
    EXPECT_EQ(result.err, "zalmenu: cannot read standard input: Is a directory\n");
    EXPECT_EQ(result.code, 2);

    ToolStreams closed;
    closed.inputClosed = true;
    result = run({"format", "10AB", "-"}, closed);
    EXPECT_EQ(result.out, "(10)AB\n");
    EXPECT_EQ(result.err, "zalmenu: cannot read standard input: Bad file descriptor\n");
    EXPECT_EQ(result.code, 2);
    result = run({"exec", "-"}, closed);
    EXPECT_EQ(result.err, "zalmenu: cannot read standard input: Bad file descriptor\n");
    EXPECT_EQ(result.code, 2);
}

// Input without line feeds is refused once a line passes 65 536 bytes, with its start
// quoted: an endless one, such as /dev/zero, too. A line of 65 536 bytes, before LF or
// CR LF or at the end, is still a line.
TEST_F(ToolTest, AnInputLineLongerThanTheLongestIsRefusedWithItsStart)
{
    const auto refused = [](int line, const std::string& start) {
        return "zalmenu: standard input line " + std::to_string(line)
            + ": longer than the 65536 bytes a line may have; it begins \"" + start + "...\"\n";
    };
    std::string nuls;
    for (int i = 0; i < 16; ++i)
        nuls += "<NUL>";
    ToolStreams zeros;
    zeros.inputPath = "/dev/zero";
    for (const auto& [command, first] :
        std::vector<std::pair<std::string, std::string>>{{"format", "10AB\n"}, {"exec", "KBDALT1\n"}}) {
        SCOPED_TRACE(command);
        ToolRun result = run({command, "-"}, first + std::string(65537, '1') + "\n" + first);
        EXPECT_THAT(result.err, testing::EndsWith(refused(2, std::string(16, '1'))));
        EXPECT_EQ(result.code, 2);
        result = run({command, "-"}, first + "0104912345678904" + std::string(80000, '0'));
        EXPECT_THAT(result.err, testing::EndsWith(refused(2, "0104912345678904")));
        EXPECT_EQ(result.code, 2);
        for (const std::string end : {"\n", "\r\n", ""}) {
            result = run({command, "-"}, first + std::string(65536, '1') + end);
            EXPECT_EQ(result.err.find("bytes a line may have"), std::string::npos) << end.size();
            EXPECT_EQ(result.code, 1) << end.size();
        }
        result = run({command, "-"}, zeros);
        EXPECT_EQ(result.err, refused(1, nuls));
        EXPECT_EQ(result.code, 2);
    }
}

} // namespace
} // namespace Zalvoria::Testing
