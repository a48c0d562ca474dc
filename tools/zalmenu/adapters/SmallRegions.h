#pragma once

#include "GreyImage.h"

#include <cstddef>
#include <vector>

namespace Zalvoria::Tool {

// A rectangle of an image, in pixels; right and bottom are past its last pixel.
struct Region {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The small, busy patches of an image where a symbol too small for the decoder may
// stand: squares of `kCell` pixels whose darkest and lightest pixels differ by at least
// `kContrast` are busy, and each compact group of busy squares no wider or higher than
// `kLargest` pixels is a patch. The most `kMost` patches, the busiest first.
class SmallRegions {
public:
    static constexpr int kCell = 8;
    static constexpr int kContrast = 64;
    static constexpr int kLargest = 160;
    static constexpr size_t kMost = 24;

    static std::vector<Region> of(const GreyImage& image);
};

} // namespace Zalvoria::Tool
