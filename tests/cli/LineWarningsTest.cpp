#include "Session.h"

#include <gtest/gtest.h>

namespace Zalvoria::Tool {
namespace {

using Warnings = std::vector<std::string>;

const std::string kEndsInEntry
    = " waits for its {}: end the entry with MNUSAV (or drop it with MNUABT); the next line goes on with it";

std::string endsInEntry(const std::string& command, const std::string& what)
{
    std::string words = "the line ends while " + command + kEndsInEntry;
    words.replace(words.find("{}"), 2, what);
    return words;
}

std::string hexOf(const std::string& bytes)
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (const char c : bytes) {
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[static_cast<unsigned char>(c) & 0x0F];
    }
    return hex;
}

// What the library hears of each line it executes gives the warnings: the session's
// lines, the last of which each case checks.
TEST(LineWarnings, SayWhatTheLibraryTakesWithoutAWord)
{
    const std::string thirtyOne = "K" + std::string(62, '6') + "K";
    struct {
        std::vector<std::string> lines; // the warnings are those of the last
        Warnings warnings;
    } const cases[] = {
        /* 0*/ {{"KBDALT1;GS1AIENA3;DBGWRNSAME1"}, {}},
        /* 1*/ {{"KBDALT1;KBDALT1"}, {"'KBDALT1' at column 9: repeats KBDALT of column 1 in the same line"}},
        /* 2*/
        {{"GS1DFT;KBDDFT;GS1DFT"}, {"'GS1DFT' at column 15: repeats GS1DFT of column 1 in the same line"}},
        // Commands may follow one another without ';'.
        /* 3*/
        {{"GS1AIENA1GS1AIENA2"}, {"'GS1AIENA2' at column 10: repeats GS1AIENA of column 1 in the same line"}},
        /* 4*/
        {{"SUFBK2;K414C4CK;MNUSAV;K0DK;MNUSAV;SUFBK2;K414C4CK;MNUSAV;K0AK;MNUSAV"},
            {"'SUFBK2' at column 36: repeats SUFBK2 ALL of column 1 in the same line"}},
        /* 5*/
        {{"GS1FNCBK2;K41K;MNUSAV;GS1FNCBK2;K42K;MNUSAV"},
            {"'GS1FNCBK2' at column 23: repeats GS1FNCBK2 of column 1 in the same line"}},
        /* 6*/ {{"GS1AIHDRCL2;K3130K;MNUSAV;GS1AIHDRCL2;K3231K;MNUSAV"}, {}},
        // A text that the reader cuts, and one that it keeps whole.
        /* 7*/
        {{"PREBK2;K475331K;MNUSAV;" + thirtyOne + ";MNUSAV"},
            {"'MNUSAV' at column 89: the text it ends for PREBK2 is 31 bytes; the reader keeps its first "
             "30"}},
        /* 8*/ {{"PREBK2;K475331K;MNUSAV;K" + std::string(60, '6') + "K;MNUSAV"}, {}},
        /* 9*/
        {{"GS1AITRLBK2;K414C4CK;MNUSAV;K" + std::string(30, '6') + "K;K" + std::string(32, '6') + "K;MNUSAV"},
            {"'MNUSAV' at column 97: the text it ends for GS1AITRLBK2 is 31 bytes; the reader keeps its "
             "first 30"}},
        // Lists are no texts and are not cut.
        /*10*/ {{"GS1ORDBK2;K" + hexOf("01,10,17,21,11,13,15,30,37,90,91") + "K;MNUSAV"}, {}},
        /*11*/
        {{"PREBK2;K475331K;MNUSAV;Kx1K;MNUSAV"},
            {"'Kx1K' at column 24: 'x1' is not a pair of hexadecimal digits; it is stored as the byte 0xFF"}},
        // A line that ends in an entry, and the next one that goes on with it.
        /*12*/ {{"PRECL2"}, {endsInEntry("PRECL2", "symbology list")}},
        /*13*/ {{"GS1AIHDRBK2;K3130K;MNUSAV"}, {endsInEntry("GS1AIHDRBK2", "text")}},
        /*14*/
        {{"GS1AIHDRBK2;K3130K;MNUSAV", "KZZK;MNUSAV;GS1AIHDRBK2;K3130K;MNUSAV;K41K;MNUSAV"},
            {"'KZZK' at column 1: 'ZZ' is not a pair of hexadecimal digits; it is stored as the byte 0xFF"}},
        /*15*/ {{"GS1FNCBK2;K41K"}, {endsInEntry("GS1FNCBK2", "text")}},
        // Both text menus collect at once: the GS1 menu, first, takes the entries.
        /*16*/ {{"GS1FNCBK2;PREBK2;K41K;MNUSAV"}, {endsInEntry("PREBK2", "symbology list")}},
        // Only the part the library executes is heard.
        /*17*/ {{"KBDALT1;XYZ;KBDALT1"}, {}},
        /*18*/ {{"KBDALT1;KBDALT1."}, {"'KBDALT1' at column 9: repeats KBDALT of column 1 in the same line"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        Session session;
        Warnings warnings;
        for (const std::string& line : cases[i].lines)
            warnings = session.execute(line).warnings;
        EXPECT_EQ(warnings, cases[i].warnings);
    }
}

} // namespace
} // namespace Zalvoria::Tool
