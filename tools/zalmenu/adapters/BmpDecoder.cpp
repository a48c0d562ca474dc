// BMP: Windows and OS/2 headers; 1, 4 and 8 bits a pixel through a palette, plain or
// run-length encoded (RLE8, RLE4, as ImageMagick writes palette images); 16 and 32
// bits with or without bit fields; 24 bits. Rows bottom up or top down, into 8-bit
// grey. A header's claims are held against the file's size before any pixel is kept.
#include "ImageDecoders.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Zalvoria::Tool {

namespace {

constexpr size_t kFileHeader = 14;
constexpr uint32_t kCoreHeader = 12;
constexpr uint32_t kInfoHeader = 40;

enum Compression : uint32_t { kPlain = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

// Reads the file in order, a buffer at a time.
class ByteSource {
public:
    explicit ByteSource(std::FILE* file)
        : mFile(file)
    {
    }

    bool read(uint8_t* into, size_t count) { return std::fread(into, 1, count, mFile) == count; }
    bool skip(int64_t count)
    {
        uint8_t ignored[256];
        while (count > 0) {
            const size_t step = static_cast<size_t>(std::min<int64_t>(count, sizeof ignored));
            if (!read(ignored, step))
                return false;
            count -= static_cast<int64_t>(step);
        }
        return true;
    }
    bool byte(uint8_t& value) { return read(&value, 1); }

private:
    std::FILE* mFile;
};

uint32_t u32(const uint8_t* p)
{
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint16_t u16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// One channel of a pixel of bit fields, scaled to 0..255; 255 for a channel without a
// mask.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t top = 0;

    explicit Channel(uint32_t bits = 0)
        : mask(bits)
    {
        if (!mask)
            return;
        while (!(mask >> shift & 1))
            ++shift;
        top = mask >> shift;
    }
    unsigned of(uint32_t pixel) const
    {
        return mask ? static_cast<unsigned>(uint64_t{(pixel & mask) >> shift} * 255u / top) : 255u;
    }
};

// What the headers say.
struct BmpHeader {
    int64_t width = 0;
    int64_t height = 0; // negative: rows from the top down
    int bitsPerPixel = 0;
    uint32_t compression = kPlain;
    uint32_t pixelOffset = 0;
    std::array<Channel, 3> channels; // red, green, blue, for 16 and 32 bits a pixel
    std::vector<uint8_t> palette; // grey of each colour
    uint32_t consumed = 0; // bytes of the file read so far
};

bool validBits(const BmpHeader& header)
{
    switch (header.compression) {
    case kPlain:
        return header.bitsPerPixel == 1 || header.bitsPerPixel == 4 || header.bitsPerPixel == 8
            || header.bitsPerPixel == 16 || header.bitsPerPixel == 24 || header.bitsPerPixel == 32;
    case kRle8:
        return header.bitsPerPixel == 8;
    case kRle4:
        return header.bitsPerPixel == 4;
    case kBitFields:
    case kAlphaBitFields:
        return header.bitsPerPixel == 16 || header.bitsPerPixel == 32;
    default:
        return false;
    }
}

// The Windows and OS/2 headers, the bit fields and the palette.
Outcome readHeader(ByteSource& source, const ImageDecoding& decoding, BmpHeader& header)
{
    uint8_t file[kFileHeader + 4];
    if (!source.read(file, sizeof file))
        return decoding.endsEarly();
    header.pixelOffset = u32(file + 10);
    const uint32_t size = u32(file + 14);
    // The longest header there is has 124 bytes.
    if (size < kCoreHeader || size > 256)
        return decoding.damaged("its header is of no known kind");
    std::vector<uint8_t> info(size);
    if (!source.read(info.data() + 4, size - 4))
        return decoding.endsEarly();
    const bool core = size == kCoreHeader;
    header.width = core ? u16(info.data() + 4) : static_cast<int32_t>(u32(info.data() + 4));
    header.height = core ? u16(info.data() + 6) : static_cast<int32_t>(u32(info.data() + 8));
    header.bitsPerPixel = core ? u16(info.data() + 10) : u16(info.data() + 14);
    header.compression = core || size < 20 ? kPlain : u32(info.data() + 16);
    if (!validBits(header))
        return decoding.damaged("it is a kind of BMP this tool does not read ("
            + std::to_string(header.bitsPerPixel) + " bits a pixel, compression "
            + std::to_string(header.compression) + ")");
    header.consumed = static_cast<uint32_t>(kFileHeader + size);

    // Bit fields follow a plain Windows header, and are part of the longer ones.
    std::array<uint32_t, 3> masks = {0x7C00, 0x03E0, 0x001F};
    if (header.bitsPerPixel == 32)
        masks = {0xFF0000, 0xFF00, 0xFF};
    if (header.compression == kBitFields || header.compression == kAlphaBitFields) {
        uint8_t fields[16];
        const size_t count = header.compression == kAlphaBitFields ? 16 : 12;
        if (size >= kInfoHeader + 12) {
            std::copy(info.begin() + kInfoHeader, info.begin() + kInfoHeader + 12, fields);
        } else {
            if (!source.read(fields, count))
                return decoding.endsEarly();
            header.consumed += static_cast<uint32_t>(count);
        }
        masks = {u32(fields), u32(fields + 4), u32(fields + 8)};
    }
    for (size_t i = 0; i < masks.size(); ++i)
        header.channels[i] = Channel(masks[i]);

    if (header.bitsPerPixel <= 8) {
        const uint32_t most = 1u << header.bitsPerPixel;
        const uint32_t used = core || size < 36 ? 0 : u32(info.data() + 32);
        const uint32_t colours = used == 0 || used > most ? most : used;
        const size_t entry = core ? 3 : 4;
        std::vector<uint8_t> table(colours * entry);
        if (!source.read(table.data(), table.size()))
            return decoding.endsEarly();
        header.consumed += static_cast<uint32_t>(table.size());
        header.palette.assign(most, 0);
        for (uint32_t i = 0; i < colours; ++i)
            header.palette[i] = greyOf(table[i * entry + 2], table[i * entry + 1], table[i * entry]);
    }
    if (header.pixelOffset < header.consumed)
        return decoding.damaged("its pixels would start inside its header");
    return {};
}

// The grey of pixel `x` of a plain row.
uint8_t plainPixel(const BmpHeader& header, const uint8_t* row, int64_t x)
{
    switch (header.bitsPerPixel) {
    case 1:
        return header.palette[row[x / 8] >> (7 - x % 8) & 1];
    case 4:
        return header.palette[row[x / 2] >> (x % 2 ? 0 : 4) & 0x0F];
    case 8:
        return header.palette[row[x]];
    case 16: {
        const uint32_t pixel = u16(row + 2 * x);
        return greyOf(
            header.channels[0].of(pixel), header.channels[1].of(pixel), header.channels[2].of(pixel));
    }
    case 24:
        return greyOf(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    default: {
        const uint32_t pixel = u32(row + 4 * x);
        return greyOf(
            header.channels[0].of(pixel), header.channels[1].of(pixel), header.channels[2].of(pixel));
    }
    }
}

uint8_t* rowAt(GreyImage& image, int64_t y)
{
    return image.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width);
}

Outcome readPlain(
    ByteSource& source, const ImageDecoding& decoding, const BmpHeader& header, GreyImage& image)
{
    const int64_t stride = (header.width * header.bitsPerPixel + 31) / 32 * 4;
    const int64_t rows = image.height;
    if (header.pixelOffset + stride * rows > decoding.fileBytes())
        return decoding.endsEarly();
    const bool topDown = header.height < 0;
    if (!topDown)
        fillRows(image, 0xFF);
    std::vector<uint8_t> row(static_cast<size_t>(stride));
    for (int64_t i = 0; i < rows; ++i) {
        if (!source.read(row.data(), row.size()))
            return decoding.endsEarly();
        uint8_t* grey = topDown ? appendRow(image) : rowAt(image, rows - 1 - i);
        for (int64_t x = 0; x < image.width; ++x)
            grey[x] = plainPixel(header, row.data(), x);
    }
    return {};
}

// Runs of one palette index, and stretches given pixel by pixel, each row ended by an
// escape; what no run reaches keeps the first colour.
Outcome readRunLength(
    ByteSource& source, const ImageDecoding& decoding, const BmpHeader& header, GreyImage& image)
{
    const bool fourBits = header.compression == kRle4;
    fillRows(image, header.palette[0]);
    int64_t x = 0;
    int64_t y = 0;
    const auto put = [&](uint8_t index) {
        if (x < image.width && y < image.height) {
            const int64_t row = header.height < 0 ? y : image.height - 1 - y;
            rowAt(image, row)[x] = header.palette[index];
        }
        ++x;
    };
    for (;;) {
        uint8_t count = 0;
        uint8_t value = 0;
        if (!source.byte(count) || !source.byte(value))
            return decoding.endsEarly();
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                put(fourBits ? (i % 2 ? value & 0x0F : value >> 4) : value);
        } else if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            return {};
        } else if (value == 2) {
            uint8_t dx = 0;
            uint8_t dy = 0;
            if (!source.byte(dx) || !source.byte(dy))
                return decoding.endsEarly();
            x += dx;
            y += dy;
        } else {
            // A stretch of `value` pixels as they are, padded to a 16-bit boundary.
            const int bytes = fourBits ? (value + 1) / 2 : value;
            uint8_t given[256];
            if (!source.read(given, static_cast<size_t>(bytes + bytes % 2)))
                return decoding.endsEarly();
            for (int i = 0; i < value; ++i)
                put(fourBits ? (i % 2 ? given[i / 2] & 0x0F : given[i / 2] >> 4) : given[i]);
        }
        if (y >= image.height)
            return {};
    }
}

} // namespace

Outcome decodeBmp(std::FILE* file, const ImageDecoding& decoding, GreyImage& image)
{
    ByteSource source(file);
    BmpHeader header;
    if (Outcome read = readHeader(source, decoding, header); !read)
        return read;
    const int64_t height = header.height < 0 ? -header.height : header.height;
    if (Outcome made = decoding.allocate(header.width, height, image); !made)
        return made;
    if (!source.skip(header.pixelOffset - header.consumed))
        return decoding.endsEarly();
    if (header.compression == kRle8 || header.compression == kRle4)
        return readRunLength(source, decoding, header, image);
    return readPlain(source, decoding, header, image);
}

} // namespace Zalvoria::Tool
