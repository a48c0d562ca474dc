#include "ZxingReader.h"

#include <ZXing/ReadBarcode.h>

#include <algorithm>

namespace Zalvoria::Tool {

namespace {

// zxing-cpp 1.4 finds some symbols of an image only once others are out of its way,
// and some twice: each pass whites out what it found, until a pass finds nothing new.
constexpr int kMaxPasses = 256;
// White around a symbol found, beyond its corners, in pixels.
constexpr int kBlankMargin = 2;
// zxing-cpp 1.4 looks for a Data Matrix symbol on rows near the middle of the image
// and misses small ones far above or below, so bands of the image's width and these
// heights are searched too, each a quarter of its height below the last.
constexpr int kBandHeights[] = {256, 512};

// The image in 8-bit gray, which zxing-cpp reads and a pass can white out.
std::vector<uint8_t> grayCopy(const ImagePixels& image)
{
    const size_t count = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    if (image.format == PixelFormat::Gray)
        return std::vector<uint8_t>(image.data, image.data + count);
    const size_t channels = image.format == PixelFormat::Rgb ? 3 : 4;
    std::vector<uint8_t> gray(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* pixel = image.data + i * channels;
        // ITU-R BT.601 luma, in integers.
        gray[i] = static_cast<uint8_t>((299 * pixel[0] + 587 * pixel[1] + 114 * pixel[2]) / 1000);
    }
    return gray;
}

// What zxing-cpp found in a band of the image that begins at row y.
DecodedBarcode decoded(const ZXing::Result& result, int y)
{
    DecodedBarcode barcode;
    const ZXing::ByteArray& bytes = result.bytes();
    barcode.bytes.assign(bytes.begin(), bytes.end());
    barcode.symbologyIdentifier = result.symbologyIdentifier();
    barcode.format = ZXing::ToString(result.format());
    barcode.gs1 = result.contentType() == ZXing::ContentType::GS1;
    barcode.readerInit = result.readerInit();
    const ZXing::Position& position = result.position();
    barcode.left = barcode.right = position[0].x;
    barcode.top = barcode.bottom = position[0].y;
    for (const ZXing::PointI& corner : position) {
        barcode.left = std::min(barcode.left, corner.x);
        barcode.right = std::max(barcode.right, corner.x);
        barcode.top = std::min(barcode.top, corner.y);
        barcode.bottom = std::max(barcode.bottom, corner.y);
    }
    barcode.top += y;
    barcode.bottom += y;
    return barcode;
}

bool rowHasDark(const std::vector<uint8_t>& gray, int width, int y, int left, int right)
{
    const auto row = gray.begin() + static_cast<std::ptrdiff_t>(y) * width;
    return std::any_of(row + left, row + right + 1, [](uint8_t pixel) { return pixel < 128; });
}

// zxing-cpp places a linear symbol on the rows it was read on; its bars run up and down
// from there to the quiet zone.
void spanBars(DecodedBarcode& barcode, int width, int height, const std::vector<uint8_t>& gray)
{
    const int left = std::clamp(barcode.left, 0, width - 1);
    const int right = std::clamp(barcode.right, left, width - 1);
    barcode.top = std::clamp(barcode.top, 0, height - 1);
    barcode.bottom = std::clamp(barcode.bottom, barcode.top, height - 1);
    while (barcode.top > 0 && rowHasDark(gray, width, barcode.top - 1, left, right))
        --barcode.top;
    while (barcode.bottom + 1 < height && rowHasDark(gray, width, barcode.bottom + 1, left, right))
        ++barcode.bottom;
}

bool overlap(const DecodedBarcode& a, const DecodedBarcode& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

void whiteOut(const DecodedBarcode& barcode, int width, int height, std::vector<uint8_t>& gray)
{
    const int left = std::max(0, barcode.left - kBlankMargin);
    const int right = std::min(width - 1, barcode.right + kBlankMargin);
    const int top = std::max(0, barcode.top - kBlankMargin);
    const int bottom = std::min(height - 1, barcode.bottom + kBlankMargin);
    for (int y = top; y <= bottom; ++y)
        std::fill(gray.begin() + static_cast<std::ptrdiff_t>(y) * width + left,
            gray.begin() + static_cast<std::ptrdiff_t>(y) * width + right + 1, uint8_t{255});
}

// Reads the rows of `gray` from y on, at most `rows` of them, and adds what is new;
// whether anything was.
bool readBand(const std::vector<uint8_t>& gray, int width, int height, int y, int rows,
    std::vector<DecodedBarcode>& barcodes)
{
    const ZXing::ImageView whole(gray.data(), width, height, ZXing::ImageFormat::Lum);
    const ZXing::ImageView view = whole.cropped(0, y, width, std::min(rows, height - y));
    bool foundNew = false;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view)) {
        if (!result.isValid())
            continue;
        DecodedBarcode barcode = decoded(result, y);
        if (ZXing::BarcodeFormats(ZXing::BarcodeFormat::LinearCodes).testFlag(result.format()))
            spanBars(barcode, width, height, gray);
        // The same symbol found twice.
        const bool known = std::any_of(barcodes.begin(), barcodes.end(),
            [&barcode](const DecodedBarcode& other) { return overlap(barcode, other); });
        if (!known) {
            barcodes.push_back(barcode);
            foundNew = true;
        }
    }
    return foundNew;
}

} // namespace

std::vector<DecodedBarcode> ZxingReader::read(const ImagePixels& image)
{
    std::vector<uint8_t> gray = grayCopy(image);
    std::vector<DecodedBarcode> barcodes;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        bool foundNew = readBand(gray, image.width, image.height, 0, image.height, barcodes);
        for (const int band : kBandHeights) {
            for (int y = 0; band < image.height && y + band / 2 < image.height; y += band / 4)
                foundNew = readBand(gray, image.width, image.height, y, band, barcodes) || foundNew;
        }
        if (!foundNew)
            break;
        for (const DecodedBarcode& barcode : barcodes)
            whiteOut(barcode, image.width, image.height, gray);
    }
    sortInReadingOrder(barcodes);
    return barcodes;
}

} // namespace Zalvoria::Tool
