#pragma once

#include "GreyImage.h"
#include "Outcome.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace Zalvoria::Tool {

// Reads PNG (libpng), JPEG (libjpeg-turbo), GIF (giflib) and BMP files into grey
// images, the format told by the file's first bytes, never by its name; a JPEG is
// turned as its EXIF orientation says it is shown. What a file may ask for is bounded
// before it is read: it must be a regular file of at most kMaxFileBytes, and its
// header may claim at most kMaxPixels, which are checked before any pixel is decoded.
class ImageFile {
public:
    static constexpr int64_t kMaxFileBytes = 512LL * 1024 * 1024;
    static constexpr int64_t kMaxPixels = 100'000'000;

    // The image at `path`; the reason in words when it cannot be read or decoded.
    static Outcome load(const std::string& path, GreyImage& image);
    // The image of an open file of `bytes` bytes, read from its start; `name` names it
    // in the words.
    static Outcome decode(std::FILE* file, int64_t bytes, const std::string& name, GreyImage& image);
};

} // namespace Zalvoria::Tool
