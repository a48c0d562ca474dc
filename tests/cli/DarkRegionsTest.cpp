#include "DarkRegions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

namespace Zalvoria::Tool {
namespace {

using Box = std::tuple<int, int, int, int>;

Box box(const Region& region)
{
    return {region.left, region.top, region.right, region.bottom};
}

class Canvas {
public:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 40;

    void fill(int left, int top, int right, int bottom)
    {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x)
                image.pixels[static_cast<size_t>(y * kWidth + x)] = 0;
        }
    }

    GreyImage image{kWidth, kHeight, std::vector<uint8_t>(kWidth* kHeight, 0xFF)};
};

// Dark areas that a gap of white parts are regions of their own; closer ones, and the
// pieces of one symbol, make one region.
TEST(DarkRegionsTest, WhiteOfAGapPartsRegions)
{
    Canvas canvas;
    canvas.fill(2, 2, 10, 10);
    // Two pieces three pixels apart: one symbol for a gap of eight.
    canvas.fill(30, 4, 34, 12);
    canvas.fill(37, 4, 40, 12);
    canvas.fill(8, 28, 9, 29);
    const std::vector<Region> regions = darkRegions(canvas.image, 8);
    ASSERT_EQ(regions.size(), 3u);
    EXPECT_EQ(box(regions[0]), Box(0, 0, 12, 12));
    EXPECT_EQ(box(regions[1]), Box(28, 4, 40, 12));
    EXPECT_EQ(box(regions[2]), Box(8, 28, 12, 32));

    // With a gap of two pixels the pieces part too.
    EXPECT_EQ(darkRegions(canvas.image, 2).size(), 4u);
    EXPECT_TRUE(darkRegions(Canvas().image, 8).empty());
}

} // namespace
} // namespace Zalvoria::Tool
