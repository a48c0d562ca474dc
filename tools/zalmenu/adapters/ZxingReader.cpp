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

// zxing-cpp 1.4 finds some symbols of an image only once others are out of its way:
// each pass whites out what it found, until a pass finds nothing new.
constexpr int kMaxPasses = 256;
// White around a symbol found, beyond its corners, in pixels.
constexpr int kBlankMargin = 2;
// Regions narrower or lower than this many pixels hold no symbol the decoder reads.
constexpr int kSmallestSymbol = 12;
// A page of more dark regions is a photograph's grain, not symbols on a page; its
// symbols are those the whole page gives.
constexpr size_t kMostRegions = 500;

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

// What zxing-cpp found in an area of the page, placed on the page.
DecodedBarcode decoded(const ZXing::Result& result, const Region& area)
{
    DecodedBarcode barcode;
    const ZXing::ByteArray& bytes = result.bytes();
    barcode.bytes.assign(bytes.begin(), bytes.end());
    barcode.symbologyIdentifier = result.symbologyIdentifier();
    barcode.format = ZXing::ToString(result.format());
    barcode.gs1 = result.contentType() == ZXing::ContentType::GS1;
    // zxing-cpp 1.4 gives GS1 DataBar data as text: an Expanded symbol's in the
    // parentheses form, an omnidirectional one's as the GTIN alone, which AI 01 leads.
    if (result.format() == ZXing::BarcodeFormat::DataBarExpanded)
        barcode.gs1 = true;
    if (result.format() == ZXing::BarcodeFormat::DataBar) {
        barcode.bytes.insert(0, "01");
        barcode.gs1 = true;
    }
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
    barcode.left += area.left;
    barcode.right += area.left;
    barcode.top += area.top;
    barcode.bottom += area.top;
    return barcode;
}

bool rowHasDark(const GreyImage& page, int y, int left, int right)
{
    const auto row = page.pixels.begin() + static_cast<std::ptrdiff_t>(y) * page.width;
    return std::any_of(row + left, row + right + 1, [](uint8_t pixel) { return pixel < kDarkBelow; });
}

// zxing-cpp places a linear symbol on the rows it was read on; its bars run up and down
// from there to the quiet zone.
void spanBars(DecodedBarcode& barcode, const GreyImage& page)
{
    const int left = std::clamp(barcode.left, 0, page.width - 1);
    const int right = std::clamp(barcode.right, left, page.width - 1);
    barcode.top = std::clamp(barcode.top, 0, page.height - 1);
    barcode.bottom = std::clamp(barcode.bottom, barcode.top, page.height - 1);
    while (barcode.top > 0 && rowHasDark(page, barcode.top - 1, left, right))
        --barcode.top;
    while (barcode.bottom + 1 < page.height && rowHasDark(page, barcode.bottom + 1, left, right))
        ++barcode.bottom;
}

bool overlap(const DecodedBarcode& a, const DecodedBarcode& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

void whiteOut(const DecodedBarcode& barcode, GreyImage& page)
{
    const int left = std::max(0, barcode.left - kBlankMargin);
    const int right = std::min(page.width - 1, barcode.right + kBlankMargin);
    const int top = std::max(0, barcode.top - kBlankMargin);
    const int bottom = std::min(page.height - 1, barcode.bottom + kBlankMargin);
    for (int y = top; y <= bottom; ++y) {
        const auto row = page.pixels.begin() + static_cast<std::ptrdiff_t>(y) * page.width;
        std::fill(row + left, row + right + 1, uint8_t{255});
    }
}

// The part of the page that a region and a margin around it cover, so that the
// decoder sees the symbol's quiet zone.
Region widened(const Region& region, const GreyImage& page)
{
    const int margin = std::max(region.right - region.left, region.bottom - region.top) / 4 + 4;
    return {std::max(0, region.left - margin), std::max(0, region.top - margin),
        std::min(page.width, region.right + margin), std::min(page.height, region.bottom + margin)};
}

// The areas of the page that may each hold a symbol too small beside the page for the
// decoder to find: its dark regions, which quiet zones part.
std::vector<Region> searchAreas(const GreyImage& page)
{
    // A hundredth of the page, so that the pieces of one symbol stay together.
    const int gap = std::max(4, std::min(page.width, page.height) / 100);
    const std::vector<Region> regions = darkRegions(page, gap);
    std::vector<Region> areas;
    if (regions.size() > kMostRegions)
        return areas;
    for (const Region& region : regions) {
        if (region.right - region.left >= kSmallestSymbol && region.bottom - region.top >= kSmallestSymbol)
            areas.push_back(widened(region, page));
    }
    return areas;
}

// Reads an area of the page and adds what is new, whited out; whether anything was.
bool readArea(GreyImage& page, const Region& area, const ZXing::DecodeHints& hints,
    std::vector<DecodedBarcode>& barcodes)
{
    const ZXing::ImageView whole(page.pixels.data(), page.width, page.height, ZXing::ImageFormat::Lum);
    const ZXing::ImageView view
        = whole.cropped(area.left, area.top, area.right - area.left, area.bottom - area.top);
    bool foundNew = false;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
        if (!result.isValid())
            continue;
        DecodedBarcode barcode = decoded(result, area);
        if (ZXing::BarcodeFormats(ZXing::BarcodeFormat::LinearCodes).testFlag(result.format()))
            spanBars(barcode, page);
        // The same symbol found twice.
        const bool known = std::any_of(barcodes.begin(), barcodes.end(),
            [&barcode](const DecodedBarcode& other) { return overlap(barcode, other); });
        if (known)
            continue;
        whiteOut(barcode, page);
        barcodes.push_back(std::move(barcode));
        foundNew = true;
    }
    return foundNew;
}

} // namespace

ZxingReader::ZxingReader(const std::vector<ReadSymbology>& only)
    : mOnly(only)
{
}

std::vector<DecodedBarcode> ZxingReader::read(const GreyImage& image)
{
    ZXing::DecodeHints hints;
    if (!mOnly.empty())
        hints.setFormats(formatsOf(mOnly));
    // A copy, which each pass whites out where it found symbols.
    GreyImage page = image;
    std::vector<DecodedBarcode> barcodes;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        bool foundNew = readArea(page, {0, 0, page.width, page.height}, hints, barcodes);
        for (const Region& area : searchAreas(page))
            foundNew = readArea(page, area, hints, barcodes) || foundNew;
        if (!foundNew)
            break;
    }
    sortInReadingOrder(barcodes);
    return barcodes;
}

} // namespace Zalvoria::Tool
