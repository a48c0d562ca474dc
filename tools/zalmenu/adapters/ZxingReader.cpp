#include "ZxingReader.h"

#include "DarkRegions.h"

#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <iterator>

namespace Zalvoria::Tool {

namespace {

// Each decoder format with the symbology a person asks for it by and its names, the
// GS1 one for symbols whose data is GS1 data.
struct FormatName {
    ZXing::BarcodeFormat format;
    ReadSymbology symbology;
    const char* title;
    const char* gs1Title;
};

constexpr FormatName kFormatNames[] = {
    {ZXing::BarcodeFormat::Code128, ReadSymbology::Code128, "Code 128", "GS1-128"},
    {ZXing::BarcodeFormat::DataMatrix, ReadSymbology::DataMatrix, "Data Matrix", "GS1 DataMatrix"},
    {ZXing::BarcodeFormat::QRCode, ReadSymbology::QrCode, "QR Code", "GS1 QR Code"},
    {ZXing::BarcodeFormat::PDF417, ReadSymbology::Pdf417, "PDF417", "PDF417"},
    {ZXing::BarcodeFormat::EAN13, ReadSymbology::EanUpc, "EAN-13", "EAN-13"},
    {ZXing::BarcodeFormat::EAN8, ReadSymbology::EanUpc, "EAN-8", "EAN-8"},
    {ZXing::BarcodeFormat::UPCA, ReadSymbology::EanUpc, "UPC-A", "UPC-A"},
    {ZXing::BarcodeFormat::UPCE, ReadSymbology::EanUpc, "UPC-E", "UPC-E"},
    {ZXing::BarcodeFormat::DataBar, ReadSymbology::DataBar, "GS1 DataBar", "GS1 DataBar"},
    {ZXing::BarcodeFormat::DataBarExpanded, ReadSymbology::DataBar, "GS1 DataBar Expanded",
        "GS1 DataBar Expanded"},
};

ZXing::BarcodeFormats formatsOf(const std::vector<ReadSymbology>& only)
{
    ZXing::BarcodeFormats formats;
    for (const FormatName& name : kFormatNames) {
        if (std::find(only.begin(), only.end(), name.symbology) != only.end())
            formats |= name.format;
    }
    return formats;
}

std::string titleOf(ZXing::BarcodeFormat format, bool gs1)
{
    const auto* name = std::find_if(std::begin(kFormatNames), std::end(kFormatNames),
        [format](const FormatName& entry) { return entry.format == format; });
    if (name == std::end(kFormatNames))
        return ZXing::ToString(format);
    return gs1 ? name->gs1Title : name->title;
}

DecodedBarcode decoded(const ZXing::Result& result)
{
    DecodedBarcode barcode;
    const ZXing::ByteArray& bytes = result.bytes();
    barcode.bytes.assign(bytes.begin(), bytes.end());
    barcode.symbologyIdentifier = result.symbologyIdentifier();
    barcode.format = ZXing::ToString(result.format());
    barcode.gs1 = result.contentType() == ZXing::ContentType::GS1;
    barcode.title = titleOf(result.format(), barcode.gs1);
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
    return barcode;
}

// The image as grey values, which the decoder and the search for regions share.
struct GreyPage {
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;

    explicit GreyPage(const ImagePixels& image)
        : width(image.width)
        , height(image.height)
    {
        const int channels = image.format == PixelFormat::Gray ? 1 : image.format == PixelFormat::Rgb ? 3 : 4;
        const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
        pixels.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* pixel = image.data + i * static_cast<size_t>(channels);
            pixels[i] = channels == 1 ? pixel[0] : static_cast<uint8_t>((pixel[0] * 299 + pixel[1] * 587 + pixel[2] * 114) / 1000);
        }
    }

    // Paints a found symbol white, with a margin of a tenth of its size.
    void blankOut(const DecodedBarcode& barcode)
    {
        const int margin = std::max(barcode.right - barcode.left, barcode.bottom - barcode.top) / 10 + 2;
        const int left = std::max(0, barcode.left - margin);
        const int right = std::min(width, barcode.right + margin + 1);
        for (int y = std::max(0, barcode.top - margin); y < std::min(height, barcode.bottom + margin + 1); ++y) {
            const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y) * width;
            std::fill(row + left, row + right, 0xFF);
        }
    }
};

// The part of the page that a region and a margin around it cover.
Region widened(const Region& region, const GreyPage& page)
{
    const int margin = std::max(region.right - region.left, region.bottom - region.top) / 4 + 4;
    return {std::max(0, region.left - margin), std::max(0, region.top - margin),
        std::min(page.width, region.right + margin), std::min(page.height, region.bottom + margin)};
}

void moveBy(DecodedBarcode& barcode, int x, int y)
{
    barcode.left += x;
    barcode.right += x;
    barcode.top += y;
    barcode.bottom += y;
}

// Every symbol the decoder finds in an area of the page, blanked out as it is found.
// The decoder finds at most one Data Matrix symbol a pass, so it looks again until a
// pass finds nothing more.
void readArea(GreyPage& page, const Region& area, const ZXing::DecodeHints& hints,
    std::vector<DecodedBarcode>& barcodes)
{
    const uint8_t* first = page.pixels.data() + static_cast<ptrdiff_t>(area.top) * page.width + area.left;
    const ZXing::ImageView view(
        first, area.right - area.left, area.bottom - area.top, ZXing::ImageFormat::Lum, page.width);
    for (bool foundMore = true; foundMore;) {
        foundMore = false;
        for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
            if (!result.isValid())
                continue;
            barcodes.push_back(decoded(result));
            moveBy(barcodes.back(), area.left, area.top);
            page.blankOut(barcodes.back());
            foundMore = true;
        }
    }
}

// Regions narrower or lower than this many pixels hold no symbol the decoder reads.
constexpr int kSmallestSymbol = 12;
// A page of more dark regions is a photograph's grain, not symbols on a page; its
// symbols are those the whole page gives.
constexpr size_t kMostRegions = 500;

} // namespace

ZxingReader::ZxingReader(const std::vector<ReadSymbology>& only)
    : mOnly(only)
{
}

// The whole page first; then each dark region that is left on its own, since the
// decoder misses symbols that are small beside the page.
std::vector<DecodedBarcode> ZxingReader::read(const ImagePixels& image)
{
    ZXing::DecodeHints hints;
    if (!mOnly.empty())
        hints.setFormats(formatsOf(mOnly));
    GreyPage page(image);
    std::vector<DecodedBarcode> barcodes;
    readArea(page, {0, 0, page.width, page.height}, hints, barcodes);
    // Symbols stand apart by their quiet zones; a hundredth of the page parts them.
    const int gap = std::max(4, std::min(page.width, page.height) / 100);
    const std::vector<Region> regions = darkRegions(page.pixels, page.width, page.height, gap);
    if (regions.size() <= kMostRegions) {
        for (const Region& region : regions) {
            if (region.right - region.left >= kSmallestSymbol && region.bottom - region.top >= kSmallestSymbol)
                readArea(page, widened(region, page), hints, barcodes);
        }
    }
    sortInReadingOrder(barcodes);
    return barcodes;
}

} // namespace Zalvoria::Tool
