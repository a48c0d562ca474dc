#include "symbology/AffixTable.h"
#include "interface/Library.h"
#include "interface/Result.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace Zalvoria::Format {
namespace {

constexpr char kGuardByte = '\x5A';

// The affix as a copy gives it (up to its NUL), or "!" when the copy fails.
std::string copyOf(const AffixTable& table, AffixKind kind, int32_t code)
{
    char buffer[AffixTable::kAffixStorage];
    return table.copy(kind, code, buffer, sizeof buffer) == kSuccess ? buffer : "!";
}

AffixTable tableOfFourCodes()
{
    AffixTable table;
    for (int32_t code : {6, 0, 1, 2})
        table.addCode(code);
    return table;
}

TEST(AffixTable, HoldsFiveCodesEachOnce)
{
    AffixTable table = tableOfFourCodes();
    table.addCode(6);
    EXPECT_EQ(table.count(), 4);
    table.addCode(3);
    table.addCode(4);
    ASSERT_EQ(table.count(), 5);
    EXPECT_EQ(table.codeAt(0), 6);
    EXPECT_EQ(table.codeAt(4), 3);
    EXPECT_EQ(copyOf(table, AffixKind::Prefix, 4), "!");
}

TEST(AffixTable, SetsAndClearsTheAffixOfOneCodeOrOfAll)
{
    AffixTable table = tableOfFourCodes();
    ASSERT_EQ(table.set(AffixKind::Prefix, 1, "\x02", 1), kSuccess);
    EXPECT_EQ(copyOf(table, AffixKind::Prefix, 1), "\x02");
    EXPECT_EQ(copyOf(table, AffixKind::Prefix, 6), "");
    EXPECT_EQ(copyOf(table, AffixKind::Suffix, 1), "");

    table.setAll(AffixKind::Suffix, "\r\n", 2);
    ASSERT_EQ(table.clear(AffixKind::Suffix, 6), kSuccess);
    EXPECT_EQ(copyOf(table, AffixKind::Suffix, 6), "");
    for (int32_t code : {0, 1, 2})
        EXPECT_EQ(copyOf(table, AffixKind::Suffix, code), "\r\n") << code;
    table.clearAll(AffixKind::Suffix);
    table.clearAll(AffixKind::Prefix);
    for (int32_t code : {6, 0, 1, 2}) {
        EXPECT_EQ(copyOf(table, AffixKind::Suffix, code), "") << code;
        EXPECT_EQ(copyOf(table, AffixKind::Prefix, code), "") << code;
    }

    // A code the table does not hold.
    EXPECT_EQ(table.set(AffixKind::Prefix, 7, "A", 1), kFailure);
    EXPECT_EQ(table.clear(AffixKind::Suffix, 7), kFailure);
    EXPECT_EQ(copyOf(table, AffixKind::Prefix, 7), "!");
}

TEST(AffixTable, CutsAnAffixToTheUserTextLimit)
{
    AffixTable table = tableOfFourCodes();
    const std::string forty = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcd";
    ASSERT_EQ(table.set(AffixKind::Prefix, 6, forty.c_str(), 40), kSuccess);
    EXPECT_EQ(copyOf(table, AffixKind::Prefix, 6), forty.substr(0, Library::kUserTextCapacity));
    table.setAll(AffixKind::Prefix, forty.c_str(), Library::kUserTextCapacity + 1);
    EXPECT_EQ(copyOf(table, AffixKind::Prefix, 2), forty.substr(0, Library::kUserTextCapacity));
    table.set(AffixKind::Prefix, 6, forty.c_str(), -1);
    EXPECT_EQ(copyOf(table, AffixKind::Prefix, 6), "");
}

TEST(AffixTable, CopiesOnlyWhenTheAffixAndItsNulFit)
{
    AffixTable table = tableOfFourCodes();
    table.set(AffixKind::Suffix, 0, "ABC", 3);
    char buffer[8];
    std::memset(buffer, kGuardByte, sizeof buffer);
    EXPECT_EQ(table.copy(AffixKind::Suffix, 0, buffer, 3), kFailure);
    EXPECT_EQ(buffer[0], kGuardByte);
    EXPECT_EQ(table.copy(AffixKind::Suffix, 0, nullptr, 8), kFailure);
    ASSERT_EQ(table.copy(AffixKind::Suffix, 0, buffer, 4), kSuccess);
    EXPECT_STREQ(buffer, "ABC");
    EXPECT_EQ(buffer[4], kGuardByte);

    // Bytes after an embedded NUL are kept and copied, but read as text they end there.
    table.set(AffixKind::Suffix, 0, "A\0B", 3);
    EXPECT_EQ(table.copy(AffixKind::Suffix, 0, buffer, 3), kFailure);
    ASSERT_EQ(table.copy(AffixKind::Suffix, 0, buffer, 4), kSuccess);
    EXPECT_EQ(std::string(buffer, 4), std::string("A\0B\0", 4));
}

} // namespace
} // namespace Zalvoria::Format
