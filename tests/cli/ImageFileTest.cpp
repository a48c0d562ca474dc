#include "ImageFile.h"

#include "ImageDecoders.h"

#include "support/HostileImages.h"
#include "support/RunQuietly.h"
#include "support/TempDir.h"

#include <stb_image_write.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace Zalvoria::Tool {
namespace {

using Testing::readBytes;
using Testing::withSize;
using Testing::writeBytes;

// A grey test card: a gradient the decoder must give back as it was.
std::vector<uint8_t> card(int width, int height)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y * width + x)] = static_cast<uint8_t>((x * 7 + y * 13) % 256);
    }
    return pixels;
}

void appendTo(void* context, void* data, int size)
{
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

std::string png(int width, int height, const std::vector<uint8_t>& pixels)
{
    std::string bytes;
    stbi_write_png_to_func(appendTo, &bytes, width, height, 1, pixels.data(), width);
    return bytes;
}

class ImageFileTest : public testing::Test {
protected:
    Outcome load(const std::string& name, const std::string& bytes)
    {
        writeBytes(dir.path(name), bytes);
        return ImageFile::load(dir.path(name), image);
    }

    Testing::TempDir dir;
    GreyImage image;
};

TEST_F(ImageFileTest, ReadsPngAndJpegAsGrey)
{
    const std::vector<uint8_t> pixels = card(37, 21);
    ASSERT_TRUE(load("card.png", png(37, 21, pixels)).ok());
    EXPECT_EQ(image.width, 37);
    EXPECT_EQ(image.height, 21);
    EXPECT_EQ(image.pixels, pixels);

    // A JPEG of a flat grey gives that grey back, within the codec's rounding.
    std::string jpeg;
    const std::vector<uint8_t> flat(64 * 64, 0x80);
    stbi_write_jpg_to_func(appendTo, &jpeg, 64, 64, 1, flat.data(), 95);
    ASSERT_TRUE(load("flat.jpg", jpeg).ok());
    ASSERT_EQ(image.pixels.size(), flat.size());
    for (const uint8_t grey : image.pixels)
        EXPECT_NEAR(grey, 0x80, 2);
}

// A 24-bit BMP whose rows are stored from the top down, as its negative height says.
std::string topDownBmp(int width, int height, const std::vector<uint8_t>& pixels)
{
    const auto le = [](std::string& bytes, uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    const int stride = (width * 3 + 3) / 4 * 4;
    const auto imageSize = static_cast<uint32_t>(stride * height);
    std::string bytes = "BM";
    le(bytes, 54 + imageSize, 4);
    le(bytes, 0, 4);
    le(bytes, 54, 4);
    le(bytes, 40, 4);
    le(bytes, static_cast<uint32_t>(width), 4);
    le(bytes, static_cast<uint32_t>(-height), 4);
    le(bytes, 1, 2);
    le(bytes, 24, 2);
    le(bytes, 0, 4);
    le(bytes, imageSize, 4);
    for (int i = 0; i < 4; ++i)
        le(bytes, 0, 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bytes.append(3, static_cast<char>(pixels[static_cast<size_t>(y * width + x)]));
        bytes.append(static_cast<size_t>(stride - width * 3), '\0');
    }
    return bytes;
}

TEST_F(ImageFileTest, ReadsABmpStoredFromTheTopDown)
{
    const std::vector<uint8_t> pixels = card(13, 7);
    const Outcome loaded = load("top-down.bmp", topDownBmp(13, 7, pixels));
    ASSERT_TRUE(loaded.ok()) << loaded.why();
    EXPECT_EQ(image.width, 13);
    EXPECT_EQ(image.height, 7);
    EXPECT_EQ(image.pixels, pixels);
}

// Sixteen colours in blocks of 8 by 8 pixels, 64 by 32 in all, as a PPM file, which
// ImageMagick turns into every kind of file the decoders read; and the grey each pixel
// must come out as.
struct ColourCard {
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 32;
    static constexpr uint8_t kColours[16][3] = {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}, {0, 255, 0},
        {0, 0, 255}, {255, 255, 0}, {0, 255, 255}, {255, 0, 255}, {128, 128, 128}, {64, 32, 16},
        {200, 100, 50}, {10, 200, 90}, {90, 10, 200}, {250, 128, 0}, {30, 60, 90}, {180, 180, 40}};

    static const uint8_t* colourAt(int x, int y) { return kColours[(y / 8 * 8 + x / 8) % 16]; }

    static std::string ppm()
    {
        std::string bytes = "P6\n" + std::to_string(kWidth) + " " + std::to_string(kHeight) + "\n255\n";
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                bytes.append(reinterpret_cast<const char*>(colourAt(x, y)), 3);
        }
        return bytes;
    }

    static std::vector<uint8_t> grey()
    {
        std::vector<uint8_t> pixels;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const uint8_t* c = colourAt(x, y);
                pixels.push_back(greyOf(c[0], c[1], c[2]));
            }
        }
        return pixels;
    }
};

// Every kind of PNG, GIF and BMP that ImageMagick writes of the card gives its grey
// back, pixel for pixel; those that keep fewer colours or bits, within their rounding.
TEST_F(ImageFileTest, ReadsEveryKindOfFileAsGrey)
{
    writeBytes(dir.path("card.ppm"), ColourCard::ppm());
    const struct {
        const char* name;
        std::vector<std::string> options; // before the output's name
        int within; // how far a pixel may lie from its grey
        bool clear = false; // every pixel transparent, so white
    } cases[] = {
        /* 0*/ {"rgb.png", {}, 0},
        /* 1*/ {"rgb16.png", {"-depth", "16"}, 1},
        /* 2*/ {"palette.png", {"-type", "palette"}, 0},
        /* 3*/ {"interlaced.png", {"-interlace", "PNG"}, 0},
        /* 4*/ {"alpha.png", {"-alpha", "set"}, 0},
        /* 5*/ {"transparent16.png", {"-alpha", "transparent", "-depth", "16"}, 0, true},
        /* 6*/ {"rgb24.bmp", {"-type", "truecolor"}, 0},
        /* 7*/ {"argb32.bmp", {"-type", "truecoloralpha"}, 0},
        /* 8*/ {"rle8.bmp", {"-type", "palette", "-compress", "RLE"}, 0},
        /* 9*/ {"four-bit.bmp", {"-type", "palette", "-colors", "16"}, 0},
        /*10*/ {"rgb565.bmp", {"-define", "bmp:subtype=RGB565"}, 8},
        /*11*/ {"rgb555.bmp", {"-define", "bmp:subtype=RGB555"}, 8},
        /*12*/ {"card.gif", {}, 0},
        /*13*/ {"interlaced.gif", {"-interlace", "GIF"}, 0},
        /*14*/ {"cmyk.jpg", {"-colorspace", "CMYK", "-quality", "100"}, 12},
        /*15*/ {"card.jpg", {"-quality", "100"}, 12},
    };
    const std::vector<uint8_t> grey = ColourCard::grey();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> command = {ZALMENU_CONVERT, dir.path("card.ppm")};
        command.insert(command.end(), c.options.begin(), c.options.end());
        const std::string name = c.name;
        const bool bmp3 = name.find(".bmp") != std::string::npos && name.find("32") == std::string::npos
            && name.find("565") == std::string::npos && name.find("555") == std::string::npos;
        command.push_back((bmp3 ? "bmp3:" : "") + dir.path(name));
        ASSERT_EQ(Testing::runQuietly(command, std::chrono::seconds(60)), 0);
        const Outcome loaded = ImageFile::load(dir.path(name), image);
        ASSERT_TRUE(loaded.ok()) << loaded.why();
        ASSERT_EQ(image.width, ColourCard::kWidth);
        ASSERT_EQ(image.height, ColourCard::kHeight);
        int farthest = 0;
        for (size_t i = 0; i < grey.size(); ++i)
            farthest = std::max(farthest, std::abs(int{image.pixels[i]} - (c.clear ? 255 : int{grey[i]})));
        EXPECT_LE(farthest, c.within);
    }
}

// Runs, stretches given pixel by pixel (padded to two bytes), a jump, the end of a row
// and of the picture, in 8 and 4 bits a pixel: each pixel where the escapes put it,
// the rest in the first colour.
TEST_F(ImageFileTest, ReadsRunLengthBmps)
{
    using Testing::Hostile::runLengthBmp;
    // Rows from the bottom: a run of three 1s, a stretch of 2, 3, 4, the end of the
    // row; a jump two right and one up, from the second row's start to the third's;
    // a run of two 5s; the end of the picture.
    const std::string rle8 = std::string("\x03\x01\x00\x03\x02\x03\x04\x00\x00\x00", 10)
        + std::string("\x00\x02\x02\x01\x02\x05\x00\x01", 8);
    // The same picture in 4 bits: a run alternates its two nibbles, a stretch of three
    // takes two bytes.
    const std::string rle4 = std::string("\x03\x11\x00\x03\x23\x40\x00\x00", 8)
        + std::string("\x00\x02\x02\x01\x02\x55\x00\x01", 8);
    const std::vector<uint8_t> expected = {
        0, 0, 80, 80, 0, 0, 0, 0, // the top row, where the jump lands
        0, 0, 0, 0, 0, 0, 0, 0, // the middle row, which the jump passes over
        16, 16, 16, 32, 48, 64, 0, 0, // the bottom row
    };
    for (const auto& [name, bytes] : {std::pair{"rle8.bmp", runLengthBmp(8, 3, 8, rle8)},
             std::pair{"rle4.bmp", runLengthBmp(8, 3, 4, rle4)}}) {
        SCOPED_TRACE(name);
        const Outcome loaded = load(name, bytes);
        ASSERT_TRUE(loaded.ok()) << loaded.why();
        EXPECT_EQ(image.pixels, expected);
    }
    // Cut inside a stretch.
    const Outcome cut = load("cut.bmp", runLengthBmp(8, 3, 8, rle8.substr(0, 5)));
    EXPECT_EQ(cut.why(), "'" + dir.path("cut.bmp") + "' is damaged: the file ends before its image does");
}

TEST_F(ImageFileTest, SaysWhyAFileIsNoImageItReads)
{
    const std::string good = png(40, 40, card(40, 40));
    // Headers that claim 20 000 x 20 000 and 50 000 x 50 000 pixels.
    const std::string large = withSize(good, 20000, 20000);
    const std::string huge = withSize(good, 50000, 50000);
    struct Case {
        const char* name;
        std::string bytes;
        std::string why; // the start of the reason, after the file's name
    };
    const Case cases[] = {
        /* 0*/ {"empty.png", "", "' is empty, not an image"},
        /* 1*/
        {"text.png", "GS1AIENA3;KBDALT1\n", "' is not an image this tool reads (PNG, JPEG, BMP or GIF)"},
        /* 2*/
        {"truncated.png", good.substr(0, good.size() / 2),
            "' is damaged: the file ends before its image does"},
        /* 3*/
        {"large.png", large, "' is too large: 20000 x 20000 pixels, and this tool reads images of at most"},
        /* 4*/
        {"huge.png", huge, "' is too large: 50000 x 50000 pixels, and this tool reads images of at most"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = load(c.name, c.bytes);
        ASSERT_FALSE(outcome.ok());
        EXPECT_EQ(outcome.why().rfind("'" + dir.path(c.name) + c.why, 0), 0u) << outcome.why();
    }
    EXPECT_FALSE(ImageFile::load(dir.path("missing.png"), image).ok());
    EXPECT_NE(ImageFile::load(dir.root().string(), image).why().find("it is a directory"), std::string::npos);
}

} // namespace
} // namespace Zalvoria::Tool
