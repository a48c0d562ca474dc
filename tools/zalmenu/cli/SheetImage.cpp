#include "SheetImage.h"

#include "Files.h"
#include "SheetPage.h"
#include "SheetText.h"

#include "Messages.h"

#include "CairoPages.h"
#include "PngEncoder.h"

#include <algorithm>
#include <cmath>

namespace Zalvoria::Tool {

namespace {

// Around the image and between symbols, beyond their own quiet zones.
constexpr int kMargin = 8 * SheetImage::kPixelsPerModule;
// A row is as wide as this, or as its widest symbol.
constexpr int kRowWidth = 1600;

int pixels(float modules)
{
    return static_cast<int>(std::ceil(modules * static_cast<float>(SheetImage::kPixelsPerModule)));
}

} // namespace

SheetImage::SheetImage(const std::vector<BarcodeShape>& shapes, const std::vector<std::string>& titles)
{
    int widest = 0;
    for (const BarcodeShape& shape : shapes)
        widest = std::max(widest, pixels(shape.width));
    const int rowWidth = std::max(kRowWidth, widest + 2 * kMargin);
    int x = kMargin;
    int y = kMargin;
    int rowHeight = 0;
    for (size_t i = 0; i < shapes.size(); ++i) {
        const int width = pixels(shapes[i].width);
        if (x > kMargin && x + width + kMargin > rowWidth) {
            x = kMargin;
            y += rowHeight + kMargin;
            rowHeight = 0;
        }
        mPlaced.push_back({&shapes[i], i < titles.size() ? titles[i] : std::string(), x, y});
        mWidth = std::max(mWidth, x + width + kMargin);
        rowHeight = std::max(rowHeight, pixels(shapes[i].height));
        x += width + kMargin;
    }
    mHeight = y + rowHeight + kMargin;
}

std::string SheetImage::pathData(const BarcodeShape& shape)
{
    std::string d;
    for (const Bar& bar : shape.bars)
        d += "M" + svgNumber(bar.x) + " " + svgNumber(bar.y) + "h" + svgNumber(bar.width) + "v"
            + svgNumber(bar.height) + "h-" + svgNumber(bar.width) + "z";
    return d;
}

std::string SheetImage::svg() const
{
    const std::string width = std::to_string(mWidth);
    const std::string height = std::to_string(mHeight);
    std::string svg
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
        + width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height
        + "\" shape-rendering=\"crispEdges\">\n<rect width=\"" + width + "\" height=\"" + height
        + "\" fill=\"#fff\"/>\n";
    for (const Placed& placed : mPlaced) {
        svg += "<g transform=\"translate(" + std::to_string(placed.x) + " " + std::to_string(placed.y)
            + ") scale(" + std::to_string(kPixelsPerModule) + ")\">";
        if (!placed.title.empty())
            svg += "<title>" + escapedForMarkup(placed.title) + "</title>";
        svg += "<path d=\"" + pathData(*placed.shape) + "\"/></g>\n";
    }
    return svg + "</svg>\n";
}

std::vector<Box> SheetImage::boxes(const BarcodeShape& shape, double x, double y, double module)
{
    std::vector<Box> boxes;
    for (const Bar& bar : shape.bars)
        boxes.push_back({x + static_cast<double>(bar.x) * module, y + static_cast<double>(bar.y) * module,
            static_cast<double>(bar.width) * module, static_cast<double>(bar.height) * module});
    return boxes;
}

void SheetImage::stamp(GreyImage& image, const BarcodeShape& shape, int x, int y)
{
    const GreyImage symbol = rasterize(shape, kPixelsPerModule);
    for (int row = 0; row < symbol.height && y + row < image.height; ++row) {
        const auto from = symbol.pixels.begin() + static_cast<std::ptrdiff_t>(row) * symbol.width;
        const int columns = std::min(symbol.width, image.width - x);
        std::copy(from, from + columns,
            image.pixels.begin() + static_cast<std::ptrdiff_t>(y + row) * image.width + x);
    }
}

GreyImage SheetImage::bitmap() const
{
    GreyImage image;
    image.width = mWidth;
    image.height = mHeight;
    image.pixels.assign(static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight), 255);
    for (const Placed& placed : mPlaced)
        stamp(image, *placed.shape, placed.x, placed.y);
    return image;
}

bool SheetImage::png(std::string& bytes) const
{
    return PngEncoder::encode(bitmap(), bytes);
}

Outcome SheetImage::pdf(Symbology symbology, std::string& bytes) const
{
    const double points = specOf(symbology).sheet->printModule * kPointsPerMillimetre / kPixelsPerModule;
    PageDrawing page;
    page.width = mWidth * points;
    page.height = mHeight * points;
    for (const Placed& placed : mPlaced) {
        for (const Box& box :
            boxes(*placed.shape, placed.x * points, placed.y * points, kPixelsPerModule * points))
            page.boxes.push_back(box);
    }
    return CairoPages::pdf({page}, {mPlaced.empty() ? std::string() : mPlaced.front().title, {}}, bytes);
}

Outcome SheetImage::write(const std::string& path, Symbology symbology) const
{
    std::string bytes;
    const std::string extension = extensionOf(path);
    if (extension == ".svg") {
        bytes = svg();
    } else if (extension == ".pdf") {
        if (Outcome made = pdf(symbology, bytes); !made)
            return Outcome::failure(say(Message::CannotWriteFile, {path, made.why()}));
    } else if (!png(bytes)) {
        return Outcome::failure(say(Message::CannotWriteFile, {path, "libpng could not encode the image"}));
    }
    return writeWhole(path, bytes);
}

} // namespace Zalvoria::Tool
