#pragma once

#include "GreyImage.h"
#include "Outcome.h"

#include <cstdint>
#include <string>

namespace Zalvoria::Tool {

// Reads PNG, JPEG, BMP and GIF files into grey images, through stb_image, turned as a
// JPEG's EXIF orientation says it is shown. Only images of at most kMaxPixels are
// decoded, whatever size a file claims, so that a damaged or hostile header cannot ask
// for gigabytes.
class ImageFile {
public:
    static constexpr int64_t kMaxPixels = 100'000'000;

    // The image at `path`; the reason in words when it cannot be read or decoded.
    static Outcome load(const std::string& path, GreyImage& image);
};

} // namespace Zalvoria::Tool
