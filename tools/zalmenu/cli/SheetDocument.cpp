#include "SheetDocument.h"

#include "Files.h"
#include "SheetImage.h"
#include "SheetText.h"

#include "Messages.h"

#include "CairoPages.h"
#include "PngEncoder.h"
#include "Typeface.h"

namespace Zalvoria::Tool {

namespace {

LaidOutPage imagePage(const SheetHeading& heading, const std::vector<SheetEntry>& entries)
{
    return SheetLayout::pages(heading, entries, SheetGeometry::image(entries)).front();
}

std::string number(double value)
{
    return svgNumber(static_cast<float>(value));
}

} // namespace

SheetDocument::SheetDocument(const SheetHeading& heading, const std::vector<SheetEntry>& entries)
    : mHeading(heading)
    , mEntries(entries)
{
}

std::string SheetDocument::svg() const
{
    const LaidOutPage page = imagePage(mHeading, mEntries);
    const std::string width = number(page.width);
    const std::string height = number(page.height);
    std::string svg
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
        + width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height
        + "\" shape-rendering=\"crispEdges\">\n<rect width=\"" + width + "\" height=\"" + height
        + "\" fill=\"#fff\"/>\n";
    for (const PlacedSymbol& symbol : page.symbols)
        svg += "<g transform=\"translate(" + number(symbol.x) + " " + number(symbol.y) + ") scale("
            + number(symbol.module) + ")\"><title>" + escapedForMarkup(symbol.entry->scanned)
            + "</title><path d=\"" + SheetImage::pathData(symbol.entry->shape) + "\"/></g>\n";
    // Spaces kept as they are, since a text may hold several in a row.
    svg += std::string("<g font-family=\"") + Typeface::kFamily
        + ", sans-serif\" xml:space=\"preserve\" text-rendering=\"geometricPrecision\">\n";
    for (const TextRun& text : page.texts)
        svg += "<text x=\"" + number(text.x) + "\" y=\"" + number(text.y) + "\" font-size=\""
            + number(text.size) + "\">" + escapedForMarkup(text.text) + "</text>\n";
    return svg + "</g>\n</svg>\n";
}

Outcome SheetDocument::png(std::string& bytes) const
{
    const LaidOutPage page = imagePage(mHeading, mEntries);
    PageDrawing drawing{page.width, page.height, {}, page.texts};
    GreyImage image;
    if (Outcome drawn = CairoPages::bitmap(drawing, image); !drawn)
        return drawn;
    // The symbols as the bare image has them, module for module.
    for (const PlacedSymbol& symbol : page.symbols)
        SheetImage::stamp(image, symbol.entry->shape, static_cast<int>(symbol.x), static_cast<int>(symbol.y));
    if (!PngEncoder::encode(image, bytes))
        return Outcome::failure("libpng could not encode the image");
    return {};
}

Outcome SheetDocument::pdf(std::string& bytes) const
{
    std::vector<PageDrawing> drawings;
    for (const LaidOutPage& page : SheetLayout::pages(mHeading, mEntries, SheetGeometry::paper())) {
        PageDrawing drawing{page.width, page.height, {}, page.texts};
        for (const PlacedSymbol& symbol : page.symbols) {
            for (const Box& box : SheetImage::boxes(symbol.entry->shape, symbol.x, symbol.y, symbol.module))
                drawing.boxes.push_back(box);
        }
        drawings.push_back(std::move(drawing));
    }
    return CairoPages::pdf(drawings, {utf8Of(charactersOf(mHeading.title)), mHeading.date}, bytes);
}

Outcome SheetDocument::write(const std::string& path) const
{
    std::string bytes;
    const std::string extension = extensionOf(path);
    Outcome made;
    if (extension == ".svg")
        bytes = svg();
    else if (extension == ".pdf")
        made = pdf(bytes);
    else
        made = png(bytes);
    if (!made)
        return Outcome::failure(say(Message::CannotWriteFile, {path, made.why()}));
    return writeWhole(path, bytes);
}

} // namespace Zalvoria::Tool
