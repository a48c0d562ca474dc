#include "ImageOrientation.h"

#include <string_view>

namespace Zalvoria::Tool {

namespace {

constexpr int kLastOrientation = 8;
constexpr uint16_t kOrientationTag = 0x0112;
constexpr uint16_t kShortType = 3;

// How each orientation maps the shown picture onto the stored one: rows and columns
// swapped first, then either direction run backwards.
struct Turn {
    bool crosswise;
    bool mirrorX;
    bool mirrorY;
};
constexpr Turn kTurns[kLastOrientation] = {
    /* 1*/ {false, false, false},
    /* 2*/ {false, true, false},
    /* 3*/ {false, true, true},
    /* 4*/ {false, false, true},
    /* 5*/ {true, false, false},
    /* 6*/ {true, false, true},
    /* 7*/ {true, true, true},
    /* 8*/ {true, true, false},
};

// Big-endian numbers of a JPEG's markers, and the TIFF data's numbers in the byte
// order it names.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size, bool bigEndian = true)
        : mData(data)
        , mSize(size)
        , mBigEndian(bigEndian)
    {
    }

    bool has(size_t at, size_t count) const { return at <= mSize && count <= mSize - at; }
    uint16_t u16(size_t at) const
    {
        return static_cast<uint16_t>(
            mBigEndian ? mData[at] << 8 | mData[at + 1] : mData[at + 1] << 8 | mData[at]);
    }
    uint32_t u32(size_t at) const
    {
        const uint32_t high = u16(at);
        const uint32_t low = u16(at + 2);
        return mBigEndian ? high << 16 | low : low << 16 | high;
    }
    std::string_view text(size_t at, size_t count) const
    {
        return {reinterpret_cast<const char*>(mData + at), count};
    }
    const uint8_t* at(size_t offset) const { return mData + offset; }

private:
    const uint8_t* mData;
    size_t mSize;
    bool mBigEndian;
};

// The orientation entry of the TIFF data that an EXIF segment holds, in its first
// directory.
int orientationOfTiff(const uint8_t* data, size_t size)
{
    const Bytes header(data, size);
    if (!header.has(0, 8) || (header.text(0, 2) != "MM" && header.text(0, 2) != "II"))
        return ImageOrientation::kAsStored;
    const Bytes tiff(data, size, header.text(0, 2) == "MM");
    const size_t directory = tiff.u32(4);
    if (!tiff.has(directory, 2))
        return ImageOrientation::kAsStored;
    const size_t entries = tiff.u16(directory);
    for (size_t i = 0; i < entries; ++i) {
        const size_t entry = directory + 2 + 12 * i;
        if (!tiff.has(entry, 12))
            break;
        if (tiff.u16(entry) == kOrientationTag && tiff.u16(entry + 2) == kShortType) {
            const int value = tiff.u16(entry + 8);
            return value >= 1 && value <= kLastOrientation ? value : ImageOrientation::kAsStored;
        }
    }
    return ImageOrientation::kAsStored;
}

} // namespace

int ImageOrientation::ofExifSegment(const uint8_t* bytes, size_t size)
{
    constexpr std::string_view kExif("Exif\0\0", 6);
    const Bytes segment(bytes, size);
    if (!segment.has(0, kExif.size()) || segment.text(0, kExif.size()) != kExif)
        return kAsStored;
    return orientationOfTiff(segment.at(kExif.size()), size - kExif.size());
}

GreyImage ImageOrientation::shown(const GreyImage& stored, int orientation)
{
    if (orientation <= kAsStored || orientation > kLastOrientation)
        return stored;
    const Turn& turn = kTurns[orientation - 1];
    GreyImage image;
    image.width = turn.crosswise ? stored.height : stored.width;
    image.height = turn.crosswise ? stored.width : stored.height;
    image.pixels.resize(stored.pixels.size());
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The stored pixel that is shown at (x, y).
            const int u = turn.crosswise ? y : x;
            const int v = turn.crosswise ? x : y;
            const int sx = turn.mirrorX ? stored.width - 1 - u : u;
            const int sy = turn.mirrorY ? stored.height - 1 - v : v;
            image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)]
                = stored.pixels[static_cast<size_t>(sy) * static_cast<size_t>(stored.width)
                    + static_cast<size_t>(sx)];
        }
    }
    return image;
}

} // namespace Zalvoria::Tool
