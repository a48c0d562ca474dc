#include "util/ShortBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zalvoria::ShortBytes {
namespace {

// Every run length up to past two words, with the sought byte at every position. Each
// run is a heap block of exactly its length, so that the address sanitizer reports a
// word read past it.
constexpr int32_t kLongestRun = 40;
constexpr char kFill = 'x';
constexpr char kGuard = 'G';

TEST(ShortBytesFindEither, FindsTheFirstMatchInsideTheRunOnly)
{
    for (int32_t length = 0; length <= kLongestRun; ++length) {
        for (int32_t match = 0; match <= length; ++match) {
            for (const char sought : {'\x1d', '\0'}) {
                SCOPED_TRACE(testing::Message() << "length " << length << ", match at " << match);
                std::vector<char> run(static_cast<size_t>(length), kFill);
                if (match < length)
                    run[static_cast<size_t>(match)] = sought;
                EXPECT_EQ(FindEither(run.data(), length, '\x1d', '\0'), match);
                // A later second match does not hide the first.
                if (match + 1 < length) {
                    run[static_cast<size_t>(match) + 1] = sought == '\0' ? '\x1d' : '\0';
                    EXPECT_EQ(FindEither(run.data(), length, '\x1d', '\0'), match);
                }
            }
        }
    }
}

TEST(ShortBytesFindEither, TellsBytesThatDifferOnlyInOneBitApart)
{
    // Bytes next to the sought ones in value, and bytes with the high bit set, which
    // the word test must not take for them.
    const std::string near = "\x1c\x1e\x01\x9d\x80\xff\x3d\x1d";
    EXPECT_EQ(FindEither(near.data(), 8, '\x1d', '\0'), 7);
    EXPECT_EQ(FindEither(near.data(), 7, '\x1d', '\0'), 7);
    EXPECT_EQ(FindEither(near.data(), 8, '\xff', '\xff'), 5);
}

TEST(ShortBytesCopy, CopiesExactlyTheCountAtAnyOffset)
{
    for (int32_t count = 0; count <= kLongestRun; ++count) {
        std::vector<char> source(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i)
            source[static_cast<size_t>(i)] = static_cast<char>('A' + i % 26);
        for (int32_t offset = 0; offset < 8; ++offset) {
            SCOPED_TRACE(testing::Message() << "count " << count << ", offset " << offset);
            std::vector<char> destination(static_cast<size_t>(kLongestRun + 16), kGuard);
            Copy(destination.data() + offset, source.data(), count);
            for (int32_t i = 0; i < static_cast<int32_t>(destination.size()); ++i) {
                const bool copied = i >= offset && i < offset + count;
                const char expected = copied ? source[static_cast<size_t>(i - offset)] : kGuard;
                ASSERT_EQ(destination[static_cast<size_t>(i)], expected) << "byte " << i;
            }
        }
    }
}

} // namespace
} // namespace Zalvoria::ShortBytes
