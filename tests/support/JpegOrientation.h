#pragma once

#include <string>

namespace Zalvoria::Testing {

// The EXIF segment a camera writes for an orientation, without its marker and length:
// "Exif", two NULs and one TIFF directory with the orientation alone, in big-endian
// ("MM") or little-endian ("II") order.
inline std::string exifSegment(int orientation, bool bigEndian = true)
{
    const auto u16 = [bigEndian](unsigned value) {
        const char high = static_cast<char>(value >> 8);
        const char low = static_cast<char>(value & 0xFF);
        return bigEndian ? std::string{high, low} : std::string{low, high};
    };
    const auto u32 = [&u16, bigEndian](unsigned value) {
        return bigEndian ? u16(value >> 16) + u16(value & 0xFFFF) : u16(value & 0xFFFF) + u16(value >> 16);
    };
    const std::string tiff = (bigEndian ? std::string("MM") : std::string("II")) + u16(42) + u32(8) + u16(1)
        + u16(0x0112) + u16(3) + u32(1) + u16(static_cast<unsigned>(orientation)) + u16(0) + u32(0);
    return std::string("Exif\0\0", 6) + tiff;
}

// A JPEG file with that segment right after the start of the image.
inline std::string withOrientation(const std::string& jpeg, int orientation, bool bigEndian = true)
{
    const std::string exif = exifSegment(orientation, bigEndian);
    const auto length = static_cast<unsigned>(exif.size() + 2);
    const std::string segment
        = std::string("\xFF\xE1") + static_cast<char>(length >> 8) + static_cast<char>(length & 0xFF) + exif;
    return jpeg.substr(0, 2) + segment + jpeg.substr(2);
}

} // namespace Zalvoria::Testing
