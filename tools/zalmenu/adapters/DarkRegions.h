#pragma once

#include "GreyImage.h"

#include <cstdint>
#include <vector>

namespace Zalvoria::Tool {

// A rectangle of an image, in pixels; right and bottom are past its last pixel.
struct Region {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A grey value below this is dark.
constexpr uint8_t kDarkBelow = 0x80;

// The separate dark areas of a grey image, as the symbols of a page are parted by
// their quiet zones: dark pixels with white of fewer than `gap` pixels between them
// (one fewer for an odd gap) are always in one area, and white of one and a half `gap`
// or more always parts them.
std::vector<Region> darkRegions(const GreyImage& image, int gap);

} // namespace Zalvoria::Tool
