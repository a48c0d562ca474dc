#pragma once

#include <cstdint>
#include <string>

namespace Zalvoria::Tool {

// The largest image the tool reads, whose header is checked before any pixel is
// decoded: a damaged or hostile file may claim any size. The page keeps the same.
struct ImageLimits {
    static constexpr int64_t kMaxPixels = 100'000'000;
    // The decoder reads no longer side.
    static constexpr int64_t kMaxSide = 65535;
};

// Why the image `name` of width by height pixels is too large to read; empty when it
// is not.
std::string imageTooLarge(const std::string& name, int64_t width, int64_t height);

} // namespace Zalvoria::Tool
