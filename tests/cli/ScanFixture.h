#pragma once

#include "ToolFixture.h"

#include "support/JpegOrientation.h"
#include "support/RunQuietly.h"
#include "support/ZintSymbol.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <zint.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Zalvoria::Testing {

// A white page that symbols made by zint are put on, written as a PNG file.
class Page {
public:
    Page(int width, int height)
        : mWidth(width)
        , mHeight(height)
        , mPixels(static_cast<size_t>(width * height), 0xFF)
    {
    }

    // The symbol with its top left corner at (x, y), each of its pixels `scale` times
    // as wide and high, as a printer would make it.
    void put(const ZintSymbol& symbol, int x, int y, int scale = kScale)
    {
        for (int row = 0; row < symbol.height() * scale; ++row) {
            for (int column = 0; column < symbol.width() * scale; ++column) {
                const unsigned char* rgb
                    = symbol.bitmap() + 3 * (row / scale * symbol.width() + column / scale);
                if (x + column < mWidth && y + row < mHeight)
                    mPixels[static_cast<size_t>((y + row) * mWidth + x + column)] = rgb[0] < 0x80 ? 0 : 0xFF;
            }
        }
    }

    static constexpr int kScale = 2;

    // A PNG file, or a JPEG file for a name that ends in .jpg.
    void write(const std::string& path) const
    {
        const bool jpeg = path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
        const int written = jpeg ? stbi_write_jpg(path.c_str(), mWidth, mHeight, 1, mPixels.data(), 90)
                                 : stbi_write_png(path.c_str(), mWidth, mHeight, 1, mPixels.data(), mWidth);
        ASSERT_NE(written, 0) << path;
    }

private:
    int mWidth;
    int mHeight;
    std::vector<uint8_t> mPixels;
};

// ImageMagick's convert, which turns, tilts, scales and blurs the tests' images and
// makes their textures, with the arguments given.
inline void convert(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), ZALMENU_CONVERT);
    const std::string output = arguments.back();
    ASSERT_EQ(runQuietly(std::move(arguments), std::chrono::seconds(120)), 0) << "convert failed: " << output;
}

// Every prefix the AIM marker, which the reader replaces by the symbol's identifier,
// and every suffix CR LF.
inline const std::vector<std::string> kFramed = {"--prefix", "ALL=<0xFF>AIM", "--suffix", "ALL=<CR><LF>"};
// What kFramed warns of: an EAN-13 or a plain Code 128 symbol gets neither.
inline const std::string kFramedWarnings
    = allAffixWarning("--prefix", "ALL=<0xFF>AIM") + allAffixWarning("--suffix", "ALL=<CR><LF>");

struct Label {
    int symbology;
    bool gs1;
    const char* data; // bracketed for GS1 data
};

class ScanToolTest : public ToolTest {
protected:
    // The label alone on a page, its name in the test's directory; "@" and the name.
    // Data that breaks GS1's rules needs zint's checks off.
    std::string labelImage(const std::string& name, const Label& label, int scale = Page::kScale,
        ZintSymbol::Checks checks = ZintSymbol::Checks::On)
    {
        ZintSymbol symbol(label.symbology);
        const int result = label.gs1 ? symbol.encode(label.data, checks) : symbol.encodeBytes(label.data);
        EXPECT_LT(result, ZINT_ERROR) << symbol.message();
        Page page(symbol.width() * scale + 40, symbol.height() * scale + 40);
        page.put(symbol, 20, 20, scale);
        page.write(dir.path(name));
        return "@" + name;
    }

    std::vector<std::string> scan(
        std::vector<std::string> options, const std::vector<std::string>& images) const
    {
        options.insert(options.begin(), "scan");
        options.insert(options.end(), images.begin(), images.end());
        return options;
    }
};

} // namespace Zalvoria::Testing
