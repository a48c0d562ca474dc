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
        // What would read as a name, and the backslash, are escaped; other '<' stand as they are.
        /* 6*/ {"<GS>", "\\<GS>"},
        /* 7*/ {"<a1> <", "\\<a1> <"},
        /* 8*/ {"<x y> <> <=", "<x y> <> <="},
        /* 9*/ {"a\\b\\", "a\\\\b\\\\"},
        /*10*/ {"<<GS>", "<\\<GS>"},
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
        /* 0*/ {"<FOO>", "'<FOO>' names no character (write \\< for a '<')"},
        /* 1*/ {"ok<0x1G>", "'<0x1G>' names no character (write \\< for a '<')"},
        /* 2*/ {"<0x100>", "'<0x100>' names no character (write \\< for a '<')"},
        /* 3*/ {"\\n", "'\\n' is no escape: write \\xNN, \\\\ or \\<"},
        /* 4*/ {"end\\", "'\\' is no escape: write \\xNN, \\\\ or \\<"},
        /* 5*/ {"\\x", "'\\x' needs two hexadecimal digits"},
        /* 6*/ {"\\x4", "'\\x4' needs two hexadecimal digits"},
        /* 7*/ {"\\xG1", "'\\xG1' needs two hexadecimal digits"},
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
    const char pieces[] = {'<', '>', '\\', 'x', 'G', 'S', '0', '\x1d', '\xff', ' ', 'a'};
    for (int i = 0; i < 2000; ++i) {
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
