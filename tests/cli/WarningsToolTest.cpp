#include "ToolFixture.h"

namespace Zalvoria::Testing {
namespace {

// Where the reader takes a setting or data without a word and the output is not what
// the person most likely meant, the tool warns on standard error and leaves the
// output as the reader makes it.
TEST_F(ToolTest, WarnsWhereTheReaderIsSilent)
{
    const std::string unusedFnc1
        = "zalmenu: warning: the FNC1 text \"|\" is not written: GS1FNCENA is 1, and "
          "only GS1FNCENA2 writes it in place of GS\n";
    const std::string emptyFnc1 = "zalmenu: warning: GS1FNCENA2 writes the FNC1 text in place of GS, and the "
                                  "text is empty: the fields run together\n";
    const std::string allSuffix = allAffixWarning("--suffix", "ALL=<CR>");
    const std::string allPrefix = allAffixWarning("--prefix", "ALL=<STX>");
    // clang-format off
    const Case cases[] = {
        /* 0*/ {{"format", "--fnc1", "|", "(10)A(21)B"}, "(10)A<GS>(21)B\n", unusedFnc1, 0},
        /* 1*/ {{"format", "--exec", "GS1FNCENA2", "--fnc1", "", "(10)A(21)B"}, "(10)A(21)B\n", emptyFnc1, 0},
        /* 2*/ {{"format", "--exec", "GS1FNCENA2", "--fnc1", "|", "(10)A(21)B"}, "(10)A|(21)B\n", "", 0},
        // exec names what its own lines bring, not what the settings held before.
        /* 3*/ {{"exec", "--fnc1", "|"}, "GS1FNCBK2: (none) -> \"|\" (the FNC1 text)\n", unusedFnc1, 0},
        /* 4*/ {{"exec", "GS1FNCENA2"},
                "GS1FNCENA: 1 -> 2 (the FNC1 text ends a variable-length field)\n", emptyFnc1, 0},
        /* 5*/ {{"exec", "--fnc1", "|", "GS1FNCENA2"},
                "GS1FNCENA: 1 -> 2 (the FNC1 text ends a variable-length field)\n"
                "GS1FNCBK2: (none) -> \"|\" (the FNC1 text)\n", "", 0},
        // ALL reaches only the symbologies that keep affixes: the others are named.
        /* 6*/ {{"format", "--suffix", "ALL=<CR>", "(10)A"}, "(10)A<CR>\n", allSuffix, 0},
        /* 7*/ {{"format", "--prefix", "ALL=<STX>", "--suffix", "GS1,QRC=<CR>", "(10)A"}, "<STX>(10)A<CR>\n",
                allPrefix, 0},
        /* 8*/ {{"format", "--suffix", "ALL=", "(10)A"}, "(10)A\n", "", 0},
        /* 9*/ {{"format", "--quiet", "--suffix", "ALL=<CR>", "--fnc1", "|", "(10)A"}, "(10)A<CR>\n", "", 0},
    };
    // clang-format on
    expectRuns(cases);

    ASSERT_EQ(run({"exec", "--settings", "@reader.xml", "--save", "--fnc1", "|"}).code, 0);
    // A settings file that holds them already brings no word from exec.
    EXPECT_EQ(run({"exec", "--settings", "@reader.xml", "KBDALT1"}).err, "");
}

// GS1 data that breaks GS1's own rules is formatted as the reader formats it, each
// broken part named; a GS after a field of predefined length is said to be one.
TEST_F(ToolTest, WarnsOfGs1DataThatBreaksGs1sRules)
{
    const std::string warning = "zalmenu: warning: data 1: ";
    // clang-format off
    const Case cases[] = {
        /* 0*/ {{"format", "(01)09506000134353(17)261341(10)ab c"}, "(01)09506000134353(17)261341(10)ab c\n",
                warning + "(01) 09506000134353: the check digit is 3, and GS1's rule gives 2\n"
                + warning + "(17) 261341: there is no month 13\n"
                + warning + "(10) ab c: ' ' (character 3) is not among the characters GS1 allows there: "
                  "letters, digits and !\"%&'()*+,-./:;<=>?_\n", 0},
        /* 1*/ {{"format", "(01)09506000134352(17)261231(10)ABC"}, "(01)09506000134352(17)261231(10)ABC\n", "", 0},
        /* 2*/ {{"format", "0109506000134352^17261231"}, "",
                "zalmenu: data 1: no AI starts at position 16: a GS after (01), whose length GS1 predefines, ends "
                "nothing and must be left out in '0109506000134352^17261231'\n", 1},
    };
    // clang-format on
    expectRuns(cases);
}

} // namespace
} // namespace Zalvoria::Testing
