#include "ToolFixture.h"

namespace Zalvoria::Testing {
namespace {

// Where the reader takes a setting or data without a word and the output is not what
// the person most likely meant, the tool warns on standard error and leaves the
// output as the reader makes it.
TEST_F(ToolTest, WarnsWhereTheReaderIsSilent)
{
    const std::string unusedFnc1 = "zalmenu: warning: the FNC1 text \"|\" is not written: GS1FNCENA is 1, and "
                                   "only GS1FNCENA2 writes it in place of GS\n";
    const std::string emptyFnc1 = "zalmenu: warning: GS1FNCENA2 writes the FNC1 text in place of GS, and the "
                                  "text is empty: the fields run together\n";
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
    };
    // clang-format on
    expectRuns(cases);

    ASSERT_EQ(run({"exec", "--settings", "@reader.xml", "--save", "--fnc1", "|"}).code, 0);
    EXPECT_EQ(run({"exec", "--settings", "@reader.xml", "KBDALT1"}).err, "");
}

} // namespace
} // namespace Zalvoria::Testing
