#pragma once

#include <cstdint>
#include <vector>

namespace Zalvoria::Tool {

// An image as 8-bit grey values, 0 black to 255 white, one byte per pixel, row after
// row from the top: as image files are loaded, symbols are drawn and the reader reads.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

} // namespace Zalvoria::Tool
