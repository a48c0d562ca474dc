#include "ZxingReader.h"

#include "SmallRegions.h"

#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <new>

namespace Zalvoria::Tool {

namespace {

// The decoder's own value of a format of the table.
ZXing::BarcodeFormat formatOf(const DecodedFormat& format)
{
    return ZXing::BarcodeFormatFromString(format.decoderName);
}

const DecodedFormat* nameOf(ZXing::BarcodeFormat format)
{
    const auto* name = std::find_if(formatsBegin(), formatsEnd(),
        [format](const DecodedFormat& entry) { return formatOf(entry) == format; });
    return name == formatsEnd() ? nullptr : name;
}

// Every format of the families given; with none given, every format there is, so that
// a symbol the reader does not read is named rather than passed over in silence.
ZXing::BarcodeFormats formatsOf(const std::vector<Symbology>& only)
{
    ZXing::BarcodeFormats formats;
    for (const DecodedFormat* name = formatsBegin(); name != formatsEnd(); ++name) {
        if (only.empty()
            || (name->read && std::find(only.begin(), only.end(), name->symbology) != only.end()))
            formats |= formatOf(*name);
    }
    return formats;
}

double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// zxing-cpp pairs the halves of a GS1 DataBar symbol found on different scan lines,
// and in grain and fabric it pairs halves that lie far apart. A real one is seen on
// several lines, is never more than about one and a half times as tall as wide, and
// its corners run clockwise around it.
bool plausibleDataBar(const ZXing::Barcode& result, const Outline& outline)
{
    constexpr int kFewestLines = 3;
    constexpr double kTallest = 2;
    const double across = (distance(outline[0], outline[1]) + distance(outline[3], outline[2])) / 2;
    const double along = (distance(outline[0], outline[3]) + distance(outline[1], outline[2])) / 2;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i];
        const Point b = outline[(i + 1) % 4];
        const Point c = outline[(i + 2) % 4];
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) <= 0)
            return false;
    }
    return result.lineCount() >= kFewestLines && along <= kTallest * across;
}

bool plausible(const ZXing::Barcode& result, const Outline& outline)
{
    if (result.format() == ZXing::BarcodeFormat::DataBar)
        return plausibleDataBar(result, outline);
    return true;
}

// Where a part of the page that was read stands on the page: its top left corner, and
// how many times larger than the page it was read.
struct Placement {
    int left = 0;
    int top = 0;
    int scale = 1;
};

Outline outlineOf(const ZXing::Position& position, const Placement& placement)
{
    Outline outline;
    for (size_t i = 0; i < outline.size(); ++i) {
        const ZXing::PointI corner = position[i];
        outline[i] = {placement.left + static_cast<double>(corner.x) / placement.scale,
            placement.top + static_cast<double>(corner.y) / placement.scale};
    }
    return outline;
}

DecodedBarcode decoded(const ZXing::Barcode& result, const Outline& outline)
{
    DecodedBarcode barcode;
    const ZXing::ByteArray& bytes = result.bytes();
    barcode.bytes.assign(bytes.begin(), bytes.end());
    barcode.symbologyIdentifier = result.symbologyIdentifier();
    barcode.format = ZXing::ToString(result.format());
    barcode.gs1 = result.contentType() == ZXing::ContentType::GS1;
    const DecodedFormat* name = nameOf(result.format());
    barcode.title = name ? (barcode.gs1 ? name->gs1Title : name->title) : barcode.format;
    barcode.readByReader = name && name->read;
    barcode.readerInit = result.readerInit();
    barcode.outline = outline;
    return barcode;
}

// Reads an image, or a part of the page, and adds what is new.
void readInto(const GreyImage& image, const ZXing::ReaderOptions& options, const Placement& placement,
    std::vector<DecodedBarcode>& found)
{
    const ZXing::ImageView view(image.pixels.data(), image.width, image.height, ZXing::ImageFormat::Lum);
    for (const ZXing::Barcode& result : ZXing::ReadBarcodes(view, options)) {
        const Outline outline = outlineOf(result.position(), placement);
        if (!result.isValid() || !plausible(result, outline))
            continue;
        DecodedBarcode barcode = decoded(result, outline);
        const bool known = std::any_of(found.begin(), found.end(),
            [&barcode](const DecodedBarcode& other) { return sameSymbol(barcode, other); });
        if (!known)
            found.push_back(std::move(barcode));
    }
}

// A part of the page, `scale` times as large, each pixel between its neighbours'.
GreyImage enlarged(const GreyImage& page, const Region& area, int scale)
{
    GreyImage image;
    image.width = (area.right - area.left) * scale;
    image.height = (area.bottom - area.top) * scale;
    image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    const auto at = [&page](int x, int y) {
        x = std::clamp(x, 0, page.width - 1);
        y = std::clamp(y, 0, page.height - 1);
        return page.pixels[static_cast<size_t>(y) * static_cast<size_t>(page.width) + static_cast<size_t>(x)];
    };
    for (int y = 0; y < image.height; ++y) {
        const double pageY = area.top + (y + 0.5) / scale - 0.5;
        const int top = static_cast<int>(std::floor(pageY));
        const double down = pageY - top;
        for (int x = 0; x < image.width; ++x) {
            const double pageX = area.left + (x + 0.5) / scale - 0.5;
            const int left = static_cast<int>(std::floor(pageX));
            const double right = pageX - left;
            const double value = (1 - down) * ((1 - right) * at(left, top) + right * at(left + 1, top))
                + down * ((1 - right) * at(left, top + 1) + right * at(left + 1, top + 1));
            image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)]
                = static_cast<uint8_t>(std::lround(value));
        }
    }
    return image;
}

// Whether a symbol found already lies in the region.
bool covered(const Region& region, const std::vector<DecodedBarcode>& found)
{
    const Point middle{(region.left + region.right) / 2.0, (region.top + region.bottom) / 2.0};
    return std::any_of(found.begin(), found.end(), [&](const DecodedBarcode& barcode) {
        const Point centre = centreOf(barcode.outline);
        return contains(barcode.outline, middle)
            || (centre.x >= region.left && centre.x < region.right && centre.y >= region.top
                && centre.y < region.bottom);
    });
}

// The decoder misses symbols whose modules are a pixel or two wide; it finds them in
// the small busy patches of the page, read three times as large with room around them.
void readSmallRegions(const GreyImage& page, ZXing::ReaderOptions options, std::vector<DecodedBarcode>& found)
{
    constexpr int kScale = 3;
    options.setTryDownscale(false);
    for (const Region& region : SmallRegions::of(page)) {
        if (covered(region, found))
            continue;
        const int margin = std::max(8, std::max(region.right - region.left, region.bottom - region.top) / 2);
        const Region area{std::max(0, region.left - margin), std::max(0, region.top - margin),
            std::min(page.width, region.right + margin), std::min(page.height, region.bottom + margin)};
        readInto(enlarged(page, area, kScale), options, {area.left, area.top, kScale}, found);
    }
}

} // namespace

ZxingReader::ZxingReader(const std::vector<Symbology>& only)
    : mOnly(only)
{
}

Outcome ZxingReader::read(const GreyImage& image, std::vector<DecodedBarcode>& found)
{
    found.clear();
    ZXing::ReaderOptions options;
    options.setFormats(formatsOf(mOnly));
    try {
        readInto(image, options, {}, found);
        readSmallRegions(image, options, found);
    } catch (const std::bad_alloc&) {
        // Whoever gave the image its memory says how much that was.
        found.clear();
        throw;
    } catch (const std::exception& failure) {
        found.clear();
        return Outcome::failure(failure.what());
    }
    sortInReadingOrder(found);
    return {};
}

} // namespace Zalvoria::Tool
