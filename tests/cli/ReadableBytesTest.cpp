#include "ReadableBytes.h"

#include <gtest/gtest.h>

#include <random>

namespace Zalvoria::Tool {
namespace {

TEST(ReadableBytes, NamesControlCharactersAndWritesOtherBytesInHex)
{
    struct {
        std::string bytes;
        std::string shown;
    } const cases[] = {
        /* 0*/ {"", ""},
        /* 1*/ {"(01)049 ~>", "(01)049 ~>"},
        /* 2*/ {std::string("\0\x01\x02\x1d\x1f", 5), "<NUL><SOH><STX><GS><US>"},
        /* 3*/ {"\t\n\r\x1b", "<HT><LF><CR><ESC>"},
        /* 4*/ {"\x7f\x80\xff", "<DEL><0x80><0xFF>"},
        /* 5*/
        {"A\x1d"
         "B",
            "A<GS>B"},
        // What would read as a name or as a slip of one, and the backslash, are escaped;
        // other '<' stand as they are.
        /* 6*/ {"<GS>", "\\<GS>"},
        /* 7*/ {"<tab> <CRR> <0x1>", "\\<tab> \\<CRR> \\<0x1>"},
        /* 8*/ {"<x y> <> <= <a1> <FNC1>", "<x y> <> <= <a1> <FNC1>"},
        /* 9*/ {"a\\b\\", "a\\\\b\\\\"},
        /*10*/ {"<<GS>", "<\\<GS>"},
        /*11*/
        {"\xff"
         "AIM]C1\xff"
         "AI",
            "<AIM>]C1<0xFF>AI"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        EXPECT_EQ(readable(cases[i].bytes), cases[i].shown);
    }
}

TEST(ReadableBytes, ReadsTheNotationBack)
{
    struct {
        std::string text;
        std::string bytes;
    } const cases[] = {
        /* 0*/ {"", ""},
        /* 1*/ {"plain text ~", "plain text ~"},
        /* 2*/ {"<STX><CR><LF>", "\x02\r\n"},
        /* 3*/ {"<stx><Gs><del>", "\x02\x1d\x7f"},
        /* 4*/ {"<0xFF><0x00><0x1d>", std::string("\xff\0\x1d", 3)},
        /* 5*/
        {"\\x02\\xff\\x41",
            "\x02\xff"
            "A"},
        /* 6*/ {"\\\\\\<GS>", "\\<GS>"},
        /* 7*/ {"< <x y> <> a<b", "< <x y> <> a<b"},
        /* 8*/ {"]C1<GS>", "]C1\x1d"},
        // The names people use, and the escapes of C.
        /* 9*/ {"<TAB><Enter><nl><SPACE><sp><CRLF>", "\t\r\n  \r\n"},
        /*10*/ {"\\t\\r\\n", "\t\r\n"},
        /*11*/
        {"<AIM>",
            "\xff"
            "AIM"},
        // A word that is no name and no slip of one is text.
        /*12*/ {"<FNC1><a1><x>", "<FNC1><a1><x>"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        std::string bytes = "old";
        const Outcome read = parseReadable(cases[i].text, bytes);
        EXPECT_TRUE(read.ok()) << read.why();
        EXPECT_EQ(bytes, cases[i].bytes);
    }
}

TEST(ReadableBytes, SaysWhichPieceIsNotInTheNotation)
{
    struct {
        std::string text;
        std::string why;
    } const cases[] = {
        /* 0*/ {
            "<CRR>", "'<CRR>' names no character: did you mean <CR>? (\\<CRR> is the text '<CRR>' itself)"},
        /* 1*/
        {"<ENTRE>",
            "'<ENTRE>' names no character: did you mean <ENTER>? (\\<ENTRE> is the text '<ENTRE>' itself)"},
        /* 2*/ {"ok<0x1G>", "'<0x1G>' is no byte: write <0xNN> with two hexadecimal digits"},
        /* 3*/ {"<0x100>", "'<0x100>' is no byte: write <0xNN> with two hexadecimal digits"},
        /* 4*/ {"\\q", "'\\q' is no escape: write \\t, \\r, \\n, \\xNN, \\\\ or \\<"},
        /* 5*/ {"end\\", "'\\' is no escape: write \\t, \\r, \\n, \\xNN, \\\\ or \\<"},
        /* 6*/ {"\\x", "'\\x' needs two hexadecimal digits"},
        /* 7*/ {"\\x4", "'\\x4' needs two hexadecimal digits"},
        /* 8*/ {"\\xG1", "'\\xG1' needs two hexadecimal digits"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        std::string bytes;
        const Outcome read = parseReadable(cases[i].text, bytes);
        EXPECT_FALSE(read.ok());
        EXPECT_EQ(read.why(), cases[i].why);
    }
}

// What the tool shows, entered again, is the same bytes: every byte alone, and
// random texts of bytes that the notation treats apart.
TEST(ReadableBytes, ShowingThenReadingGivesTheSameBytes)
{
    std::vector<std::string> texts;
    for (int byte = 0; byte < 256; ++byte)
        texts.emplace_back(1, static_cast<char>(byte));
    std::mt19937 random(29);
    const char pieces[]
        = {'<', '>', '\\', 'x', 'G', 'S', 'A', 'I', 'M', 'C', 'R', '0', '\x1d', '\xff', ' ', 'a'};
    for (int i = 0; i < 5000; ++i) {
        std::string text;
        for (size_t length = random() % 12; length > 0; --length)
            text += pieces[random() % sizeof pieces];
        texts.push_back(text);
    }
    for (const std::string& bytes : texts) {
        std::string back;
        ASSERT_TRUE(parseReadable(readable(bytes), back).ok()) << readable(bytes);
        EXPECT_EQ(back, bytes) << readable(bytes);
    }
}

} // namespace
} // namespace Zalvoria::Tool
