#include "util/StringUtil.h"
#include "interface/Result.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Zalvoria::StringUtil {
namespace {

// A buffer filled with guard bytes, so that a write past a capacity shows.
struct GuardedBuffer {
    explicit GuardedBuffer(const char* initial = "")
    {
        std::memset(bytes, '#', sizeof bytes);
        std::memcpy(bytes, initial, std::strlen(initial) + 1);
    }
    bool guardIntact(int32_t capacity) const
    {
        for (size_t i = static_cast<size_t>(capacity); i < sizeof bytes; ++i) {
            if (bytes[i] != '#')
                return false;
        }
        return true;
    }
    char bytes[72];
};

TEST(StringUtilCopy, CopiesExactlyCountCharactersWhenTheyFit)
{
    struct Case {
        const char* source;
        int32_t count;
        int32_t capacity;
        int32_t result;
        const char* expected; // the destination afterwards
    } cases[] = {
        /* 0*/ {"ABC", 3, 3, kFailure, "xyz"},
        /* 1*/ {"ABC", 3, 4, kSuccess, "ABC"},
        /* 2*/ {"ABC", 5, 8, kFailure, "xyz"},
        /* 3*/ {"ABC", 0, 1, kSuccess, ""},
        /* 4*/ {"ABCDEF", 2, 8, kSuccess, "AB"},
        /* 5*/ {"ABC", -1, 8, kFailure, "xyz"},
        /* 6*/ {nullptr, 0, 8, kFailure, "xyz"},
        /* 7*/ {"ABC", 0, 0, kFailure, "xyz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source << "/" << c.count << "/" << c.capacity);
        GuardedBuffer buffer("xyz");
        EXPECT_EQ(Copy(c.source, c.count, buffer.bytes, c.capacity), c.result);
        EXPECT_STREQ(buffer.bytes, c.expected);
        EXPECT_TRUE(buffer.guardIntact(c.capacity > 4 ? c.capacity : 4));
    }
    EXPECT_EQ(Copy("A", 1, nullptr, 8), kFailure);
    EXPECT_EQ(CopyAll(nullptr, GuardedBuffer().bytes, 8), kFailure);
}

TEST(StringUtilAppend, AppendsOnlyWhenBothTextsAndTheNulFit)
{
    GuardedBuffer fits("AB");
    EXPECT_EQ(Append("CD", fits.bytes, 5), kSuccess);
    EXPECT_STREQ(fits.bytes, "ABCD");

    GuardedBuffer tooSmall("AB");
    EXPECT_EQ(Append("CD", tooSmall.bytes, 4), kFailure);
    EXPECT_STREQ(tooSmall.bytes, "AB");
    EXPECT_TRUE(tooSmall.guardIntact(4));

    EXPECT_EQ(Append(nullptr, fits.bytes, 10), kFailure);
    EXPECT_EQ(Append("X", nullptr, 10), kFailure);
}

TEST(StringUtilAppend, RefusesADestinationWithoutNulInsideItsCapacity)
{
    char unterminated[4] = {'A', 'B', 'C', 'D'};
    EXPECT_EQ(Append("", unterminated, 4), kFailure);
}

TEST(StringUtilStartsWith, NeedsCountCharactersOnBothSides)
{
    EXPECT_TRUE(StartsWith("GS1ENA1", "GS1", 3));
    EXPECT_FALSE(StartsWith("GS1ENA1", "GS1", 0));
    EXPECT_FALSE(StartsWith("GS", "GS1", 3));
    EXPECT_FALSE(StartsWith("GS1", "GS", 3));
    EXPECT_FALSE(StartsWith("KBD", "kbd", 3));
    EXPECT_FALSE(StartsWith(nullptr, "GS1", 3));
}

TEST(StringUtilMove, CopiesOverlappingBytesAndNuls)
{
    char buffer[6] = {'a', 'b', '\0', 'd', 'e', 'f'};
    EXPECT_EQ(Move(3, buffer + 1, buffer, 5), kSuccess);
    EXPECT_EQ(std::memcmp(buffer, "aab\0ef", 6), 0);
    EXPECT_EQ(Move(6, buffer, "zzzzzz", 5), kFailure);
    EXPECT_EQ(Move(-1, buffer, "z", 5), kFailure);
    EXPECT_EQ(std::memcmp(buffer, "aab\0ef", 6), 0);
}

TEST(StringUtilDecimal, ParsesOnlyAllDigitTexts)
{
    EXPECT_EQ(ParseDecimal("123", 3), 123u);
    EXPECT_EQ(ParseDecimal("12a", 3), 0u);
    EXPECT_EQ(ParseDecimal("-5", 2), 0u);
    EXPECT_EQ(ParseDecimal("1 2", 3), 0u);
    EXPECT_EQ(ParseDecimal("123", 0), 0u);
    EXPECT_EQ(ParseDecimal("1234", 2), 12u);
    // Modulo 2^64: 2^64 + 5 wraps to 5.
    EXPECT_EQ(ParseDecimal("18446744073709551621", 20), 5u);
}

TEST(StringUtilDecimal, CountsAndFormatsDigits)
{
    EXPECT_EQ(DecimalDigits(0), 1);
    EXPECT_EQ(DecimalDigits(9), 1);
    EXPECT_EQ(DecimalDigits(10), 2);
    EXPECT_EQ(DecimalDigits(-12345), 5);
    EXPECT_EQ(DecimalDigits(INT64_MIN), 19);

    GuardedBuffer zero;
    EXPECT_EQ(FormatDecimal(zero.bytes, 2, 0), 1);
    EXPECT_STREQ(zero.bytes, "0");

    GuardedBuffer small("xyz");
    EXPECT_EQ(FormatDecimal(small.bytes, 5, 12345), 0);
    EXPECT_STREQ(small.bytes, "xyz");

    GuardedBuffer exact;
    EXPECT_EQ(FormatDecimal(exact.bytes, 6, 12345), 5);
    EXPECT_STREQ(exact.bytes, "12345");
    EXPECT_TRUE(exact.guardIntact(6));

    GuardedBuffer largest;
    EXPECT_EQ(FormatDecimal(largest.bytes, 21, UINT64_MAX), 20);
    EXPECT_STREQ(largest.bytes, "18446744073709551615");
}

TEST(StringUtilHex, ReadsDigitsOfEitherCase)
{
    EXPECT_EQ(HexDigit('0'), 0);
    EXPECT_EQ(HexDigit('9'), 9);
    EXPECT_EQ(HexDigit('A'), 10);
    EXPECT_EQ(HexDigit('f'), 15);
    EXPECT_EQ(HexDigit('G'), -1);
    EXPECT_EQ(HexDigit('\0'), -1);

    EXPECT_EQ(ParseHex("5b", 2), 91);
    EXPECT_EQ(ParseHex("41", 2), 65);
    EXPECT_EQ(ParseHex("G1", 2), -1);
    EXPECT_EQ(ParseHex("1G", 2), -1);
    EXPECT_EQ(ParseHex("41", 0), 0);
    // Only the low 32 bits survive.
    EXPECT_EQ(ParseHex("1000000FF", 9), 0xFF);

    char pair[2];
    WriteHexByte(0x5B, pair);
    EXPECT_EQ(std::string(pair, 2), "5B");
    WriteHexByte(0x0D, pair);
    EXPECT_EQ(std::string(pair, 2), "0D");
}

TEST(StringUtilHex, EncodesAndDecodesByteTexts)
{
    char digits[8] = "old";
    EXPECT_EQ(EncodeHex("\x5D\0A", 3, digits, 6), kFailure);
    EXPECT_STREQ(digits, "old");
    EXPECT_EQ(EncodeHex("\x5D\0A", 3, digits, 7), kSuccess);
    EXPECT_STREQ(digits, "5D0041");
    EXPECT_EQ(EncodeHex(nullptr, 0, digits, 1), kSuccess);
    EXPECT_STREQ(digits, "");

    char bytes[4] = {};
    EXPECT_EQ(DecodeHex("5d0041", bytes, 4), 3);
    EXPECT_EQ(std::string(bytes, 3), std::string("\x5D\0A", 3));
    EXPECT_EQ(DecodeHex("ZZ4", bytes, 4), 1); // not a pair of digits, then an odd digit
    EXPECT_EQ(bytes[0], '\xFF');
    EXPECT_EQ(DecodeHex("0102030405", bytes, 4), 4); // stops at the capacity
    EXPECT_EQ(bytes[3], '\x04');
}

} // namespace
} // namespace Zalvoria::StringUtil
