#pragma once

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

// The separate dark areas of a grey image (one byte per pixel, row after row): each
// group of dark pixels that white of at least `gap` pixels parts from the others,
// as the symbols of a page are parted by their quiet zones.
std::vector<Region> darkRegions(const std::vector<uint8_t>& pixels, int width, int height, int gap);

} // namespace Zalvoria::Tool
