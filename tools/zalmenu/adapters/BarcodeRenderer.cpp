#include "BarcodeRenderer.h"

#include <algorithm>
#include <cmath>

namespace Zalvoria::Tool {

namespace {

int toPixels(float modules, int pixelsPerModule)
{
    return static_cast<int>(std::lround(modules * static_cast<float>(pixelsPerModule)));
}

} // namespace

GreyImage rasterize(const BarcodeShape& shape, int pixelsPerModule)
{
    GreyImage bitmap;
    bitmap.width = toPixels(shape.width, pixelsPerModule);
    bitmap.height = toPixels(shape.height, pixelsPerModule);
    bitmap.pixels.assign(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height), 255);
    for (const Bar& bar : shape.bars) {
        const int left = toPixels(bar.x, pixelsPerModule);
        const int top = toPixels(bar.y, pixelsPerModule);
        const int right = std::min(bitmap.width, toPixels(bar.x + bar.width, pixelsPerModule));
        const int bottom = std::min(bitmap.height, toPixels(bar.y + bar.height, pixelsPerModule));
        for (int y = std::max(top, 0); y < bottom; ++y) {
            for (int x = std::max(left, 0); x < right; ++x)
                bitmap.pixels[static_cast<size_t>(y) * static_cast<size_t>(bitmap.width)
                    + static_cast<size_t>(x)]
                    = 0;
        }
    }
    return bitmap;
}

} // namespace Zalvoria::Tool
