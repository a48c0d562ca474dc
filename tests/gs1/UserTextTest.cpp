#include "gs1/UserText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace Zalvoria::Gs1 {
namespace {

TEST(UserText, KeepsAtMostThirtyBytesOfAnyValue)
{
    UserText text;
    const std::string long45(45, 'x');
    text.set(long45.data(), 45);
    EXPECT_EQ(std::string(text.text(), static_cast<size_t>(text.length())), std::string(30, 'x'));

    // A NUL is a byte like any other.
    text.set("A\0B", 3);
    EXPECT_EQ(text.length(), 3);
    EXPECT_EQ(std::memcmp(text.text(), "A\0B", 4), 0);

    text.set(nullptr, 5);
    EXPECT_TRUE(text.isEmpty());
    text.set("AB", -1);
    EXPECT_TRUE(text.isEmpty());
    text.set("AB", 2);
    text.clear();
    EXPECT_TRUE(text.isEmpty());
    EXPECT_STREQ(text.text(), "");
}

TEST(UserText, CopiesOnlyWhenTheTextAndItsNulFit)
{
    UserText text;
    const std::string full(30, 'T');
    text.set(full.data(), 30);

    char exact[31 + 1];
    std::memset(exact, '#', sizeof exact);
    EXPECT_EQ(text.copyTo(exact, 31), 30);
    EXPECT_EQ(std::string(exact, 30), full);
    EXPECT_EQ(exact[30], '\0');
    EXPECT_EQ(exact[31], '#');

    char shortBuffer[30 + 1];
    std::memset(shortBuffer, '#', sizeof shortBuffer);
    EXPECT_EQ(text.copyTo(shortBuffer, 30), 30);
    EXPECT_EQ(std::string(shortBuffer, sizeof shortBuffer), std::string(31, '#'));

    EXPECT_EQ(text.copyTo(nullptr, 100), 30);
}

} // namespace
} // namespace Zalvoria::Gs1
