#pragma once

#include <zlib.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace Zalvoria::Testing {

// Files made byte by byte as a hostile or damaged one would be.
namespace Hostile {

inline void bigEndian(std::string& bytes, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>(value >> shift & 0xFF);
}

inline void littleEndian(std::string& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i) & 0xFF);
}

inline std::string pngChunk(const char* type, const std::string& data)
{
    std::string chunk;
    bigEndian(chunk, static_cast<uint32_t>(data.size()));
    chunk += std::string(type, 4) + data;
    const uLong crc
        = crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), static_cast<uInt>(data.size() + 4));
    bigEndian(chunk, static_cast<uint32_t>(crc));
    return chunk;
}

// How a grey PNG is stored.
struct PngKind {
    bool sixteenBits = false; // each sample in two bytes, the grey in both
    bool interlaced = false; // Adam7's seven passes
};

// A grey PNG of the pixels `pixel` gives, compressed row by row, so that one of a
// hundred million pixels is made without holding them.
inline std::string greyPng(uint32_t width, uint32_t height,
    const std::function<uint8_t(uint32_t, uint32_t)>& pixel, PngKind kind = {})
{
    std::string header;
    bigEndian(header, width);
    bigEndian(header, height);
    header += kind.sixteenBits ? '\x10' : '\x08';
    header += std::string("\x00\x00\x00", 3);
    header += kind.interlaced ? '\x01' : '\x00';
    z_stream stream = {};
    deflateInit(&stream, Z_DEFAULT_COMPRESSION);
    std::string compressed;
    char out[65536];
    const auto compress = [&](const std::string& bytes, bool last) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream.avail_in = static_cast<uInt>(bytes.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out);
            stream.avail_out = sizeof out;
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(out, sizeof out - stream.avail_out);
        } while (stream.avail_out == 0);
    };
    // Adam7's passes: the first column and row of each, and the steps between.
    struct Pass {
        uint32_t x, y, dx, dy;
    };
    const Pass adam7[]
        = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    const Pass whole[] = {{0, 0, 1, 1}};
    std::string row;
    for (const Pass& pass : kind.interlaced ? std::vector<Pass>(std::begin(adam7), std::end(adam7))
                                            : std::vector<Pass>(std::begin(whole), std::end(whole))) {
        if (pass.x >= width)
            continue;
        for (uint32_t y = pass.y; y < height; y += pass.dy) {
            row.assign(1, '\0');
            for (uint32_t x = pass.x; x < width; x += pass.dx) {
                const char grey = static_cast<char>(pixel(x, y));
                row += grey;
                if (kind.sixteenBits)
                    row += grey;
            }
            compress(row, false);
        }
    }
    compress("", true);
    deflateEnd(&stream);
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", compressed)
        + pngChunk("IEND", "");
}

// A Windows BMP's headers alone, 54 bytes, for a 24-bit picture of that size: its
// rows are not there.
inline std::string bmpHeaderAlone(int32_t width, int32_t height)
{
    std::string bytes = "BM";
    littleEndian(bytes, 54 + static_cast<uint32_t>(width) * 3 * static_cast<uint32_t>(height), 4);
    littleEndian(bytes, 0, 4);
    littleEndian(bytes, 54, 4);
    littleEndian(bytes, 40, 4);
    littleEndian(bytes, static_cast<uint32_t>(width), 4);
    littleEndian(bytes, static_cast<uint32_t>(height), 4);
    littleEndian(bytes, 1, 2);
    littleEndian(bytes, 24, 2);
    for (int i = 0; i < 6; ++i)
        littleEndian(bytes, 0, 4);
    return bytes;
}

// A palette BMP of `width` by `height` pixels whose pixel data is `data` as it stands:
// run-length encoded with 4 or 8 bits a pixel, its palette the greys 0, 16, ... 240
// (and 255 for every later index), rows from the bottom.
inline std::string runLengthBmp(int32_t width, int32_t height, int bits, const std::string& data)
{
    const uint32_t colours = 1u << bits;
    const uint32_t offset = 54 + 4 * colours;
    std::string bytes = "BM";
    littleEndian(bytes, offset + static_cast<uint32_t>(data.size()), 4);
    littleEndian(bytes, 0, 4);
    littleEndian(bytes, offset, 4);
    littleEndian(bytes, 40, 4);
    littleEndian(bytes, static_cast<uint32_t>(width), 4);
    littleEndian(bytes, static_cast<uint32_t>(height), 4);
    littleEndian(bytes, 1, 2);
    littleEndian(bytes, static_cast<uint32_t>(bits), 2);
    littleEndian(bytes, bits == 8 ? 1 : 2, 4);
    littleEndian(bytes, static_cast<uint32_t>(data.size()), 4);
    littleEndian(bytes, 0, 4);
    littleEndian(bytes, 0, 4);
    littleEndian(bytes, colours, 4);
    littleEndian(bytes, 0, 4);
    for (uint32_t i = 0; i < colours; ++i) {
        const char grey = static_cast<char>(i < 16 ? i * 16 : 255);
        bytes += std::string(3, grey) + '\0';
    }
    return bytes + data;
}

// A Radiance HDR picture whose run-length data ends at once: a published fault made a
// decoder read it as endless runs.
inline std::string radianceHdr()
{
    return std::string("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 16\n\x02\x02\x00\x10", 50);
}

} // namespace Hostile

// The PNG with the size its header gives changed, and the header's checksum made
// again, as a hostile file would have it.
inline std::string withSize(std::string png, uint32_t width, uint32_t height)
{
    for (int i = 0; i < 4; ++i) {
        png[static_cast<size_t>(16 + i)] = static_cast<char>(width >> (24 - 8 * i));
        png[static_cast<size_t>(20 + i)] = static_cast<char>(height >> (24 - 8 * i));
    }
    // The checksum covers the chunk's type and data, 4 + 13 bytes from offset 12.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
    for (int i = 0; i < 4; ++i)
        png[static_cast<size_t>(29 + i)] = static_cast<char>(crc >> (24 - 8 * i));
    return png;
}

} // namespace Zalvoria::Testing
