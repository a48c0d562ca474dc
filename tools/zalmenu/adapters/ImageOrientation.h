#pragma once

#include "GreyImage.h"

#include <cstddef>
#include <cstdint>

namespace Zalvoria::Tool {

// How a camera says its picture is to be shown: the EXIF orientation, 1 as stored, 3
// turned half round, 6 and 8 a quarter clockwise and anticlockwise, 2, 4, 5 and 7
// those mirrored. Viewers show the picture so, and the symbols are read so.
class ImageOrientation {
public:
    static constexpr int kAsStored = 1;

    // The orientation that a JPEG's EXIF segment gives (what follows the APP1 marker
    // and its length: "Exif", two NULs and TIFF data); kAsStored for a segment that is
    // no EXIF segment, holds none or one that does not make sense.
    static int ofExifSegment(const uint8_t* bytes, size_t size);
    // The image as it is to be shown.
    static GreyImage shown(const GreyImage& stored, int orientation);
};

} // namespace Zalvoria::Tool
