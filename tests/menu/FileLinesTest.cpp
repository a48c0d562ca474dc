#include "menu/FileLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zalvoria::Menu {
namespace {

std::vector<std::string> linesOf(const std::string& bytes, int32_t capacity)
{
    FileLines lines(bytes.data(), static_cast<int32_t>(bytes.size()));
    std::vector<char> line(static_cast<size_t>(capacity));
    std::vector<std::string> all;
    while (lines.next(line.data(), capacity))
        all.emplace_back(line.data());
    return all;
}

TEST(FileLines, TurnsCrLfIntoLineFeedsAndKeepsOtherBytes)
{
    EXPECT_EQ(linesOf("one\r\ntwo\rthree\n\r\nlast", 100),
        (std::vector<std::string>{"one\n", "two\rthree\n", "\n", "last"}));
    EXPECT_EQ(linesOf("", 100), std::vector<std::string>{});
    EXPECT_EQ(linesOf("end\r", 100), std::vector<std::string>{"end\r"});
}

TEST(FileLines, DeliversALongLineInPiecesOfCapacityLessOne)
{
    const std::string line(2500, 'x');
    EXPECT_EQ(linesOf(line + "\r\nend\r\n", 2000),
        (std::vector<std::string>{std::string(1999, 'x'), std::string(501, 'x') + "\n", "end\n"}));
    // A CR LF that a piece ends before is still one line feed.
    EXPECT_EQ(linesOf(std::string(9, 'a') + "\r\nb", 10),
        (std::vector<std::string>{std::string(9, 'a'), "\n", "b"}));
}

} // namespace
} // namespace Zalvoria::Menu
