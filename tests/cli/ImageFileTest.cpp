#include "ImageFile.h"

#include "support/TempDir.h"

#include <stb_image_write.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Zalvoria::Tool {
namespace {

using Testing::readBytes;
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

TEST_F(ImageFileTest, SaysWhyAFileIsNoImageItReads)
{
    const std::string good = png(40, 40, card(40, 40));
    // Headers that claim 20 000 x 20 000 and 50 000 x 50 000 pixels: the IHDR chunk's
    // size fields.
    std::string large = good;
    large.replace(16, 8, std::string("\x00\x00\x4E\x20\x00\x00\x4E\x20", 8));
    std::string huge = good;
    huge.replace(16, 8, std::string("\x00\x00\xC3\x50\x00\x00\xC3\x50", 8));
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
