#include "ReadableBytes.h"

#include <gtest/gtest.h>

namespace Zalvoria::Tool {
namespace {

TEST(ReadableBytes, NamesControlCharactersAndWritesOtherBytesInHex)
{
    struct {
        std::string bytes;
        std::string shown;
    } const cases[] = {
        /* 0*/ {"", ""},
        /* 1*/ {"(01)049 ~<>", "(01)049 ~<>"},
        /* 2*/ {std::string("\0\x01\x02\x1d\x1f", 5), "<NUL><SOH><STX><GS><US>"},
        /* 3*/ {"\t\n\r\x1b", "<HT><LF><CR><ESC>"},
        /* 4*/ {"\x7f\x80\xff", "<DEL><0x80><0xFF>"},
        /* 5*/
        {"A\x1d"
         "B",
            "A<GS>B"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        EXPECT_EQ(readable(cases[i].bytes), cases[i].shown);
    }
}

TEST(ReadableBytes, TurnsTheStandInIntoGroupSeparators)
{
    EXPECT_EQ(withGroupSeparators("10A^17^", '^'),
        "10A\x1d"
        "17\x1d");
    EXPECT_EQ(withGroupSeparators("10A^17|", '|'), "10A^17\x1d");
    EXPECT_EQ(withGroupSeparators("", '^'), "");
}

} // namespace
} // namespace Zalvoria::Tool
