#include "SheetPage.h"

#include "SheetImage.h"
#include "SheetText.h"
#include "SheetWords.h"

namespace Zalvoria::Tool {

namespace {

// The module on screen in whole pixels, so that a screenshot holds crisp symbols, and
// on paper in millimetres that readers take; the wide symbologies smaller.
constexpr char kStyle[] = R"(:root { --module: 4px; }
* { box-sizing: border-box; }
body { margin: 24px; font: 15px/1.4 system-ui, sans-serif; color: #000; background: #fff; }
header { max-width: 180mm; margin-bottom: 16px; }
h1 { font-size: 22px; margin: 0 0 4px; }
h2 { font-size: 17px; margin: 24px 0 8px; }
.meta { color: #333; margin: 0 0 8px; }
ol.entries { list-style: none; margin: 0; padding: 0; }
.entry { display: flex; flex-wrap: wrap; align-items: flex-start; gap: 8px 20px; padding: 12px 0;
         border-top: 1px solid #999; break-inside: avoid; page-break-inside: avoid; }
.entry svg { display: block; flex: none; width: calc(var(--w) * var(--module));
             height: calc(var(--h) * var(--module)); }
.pdf417, .code128 { --module: 2px; }
.words { flex: 1 1 60mm; min-width: 60mm; }
.step { font-weight: bold; margin: 0; }
.line { display: block; font: 12px/1.3 ui-monospace, monospace; word-break: break-all; margin: 4px 0; }
.words ul { margin: 4px 0 0; padding-left: 18px; }
@page { margin: 12mm; }
@media print {
)";
// After the printed modules.
constexpr char kPrintStyle[]
    = R"(  body { margin: 0; font-size: 10pt; -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  header, .entry { max-width: none; }
})";

// The printed module of each symbology, QR Code's for the page and the others where
// theirs differs.
std::string printedModules()
{
    const auto rule = [](const std::string& selector, Symbology symbology) {
        return "  " + selector + " { --module: "
            + svgNumber(static_cast<float>(SheetPage::printedModule(symbology))) + "mm; }\n";
    };
    std::string rules = rule(":root", Symbology::QrCode);
    for (const Symbology symbology : {Symbology::DataMatrix, Symbology::Pdf417, Symbology::Code128}) {
        if (SheetPage::printedModule(symbology) != SheetPage::printedModule(Symbology::QrCode))
            rules += rule(std::string(".") + symbologyName(symbology), symbology);
    }
    return rules;
}

std::string symbolSvg(const BarcodeShape& shape, const std::string& label)
{
    const std::string width = svgNumber(shape.width);
    const std::string height = svgNumber(shape.height);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + width + " " + height
        + "\" style=\"--w:" + width + ";--h:" + height
        + "\" shape-rendering=\"crispEdges\" role=\"img\" aria-label=\"" + escapedForMarkup(label)
        + "\"><rect width=\"" + width + "\" height=\"" + height + "\" fill=\"#fff\"/><path d=\""
        + SheetImage::pathData(shape) + "\"/></svg>";
}

std::string entryHtml(const SheetEntry& entry, size_t number)
{
    std::string html = "<li class=\"entry\">" + symbolSvg(entry.shape, entry.scanned)
        + "<div class=\"words\"><p class=\"step\">" + std::to_string(number) + "</p><code class=\"line\">"
        + escapedForMarkup(entry.scanned) + "</code><ul>";
    for (const std::string& words : entry.sets)
        html += "<li>" + escapedForMarkup(words) + "</li>";
    return html + "</ul></div></li>\n";
}

} // namespace

double SheetPage::printedModule(Symbology symbology)
{
    switch (symbology) {
    case Symbology::Pdf417:
        return 0.33;
    case Symbology::Code128:
        return 0.25;
    default:
        return 0.5;
    }
}

std::string SheetPage::html(const SheetHeading& heading, const std::vector<SheetEntry>& entries)
{
    const std::string title = escapedForMarkup(heading.title);
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
        + title + "</title>\n<style>\n" + kStyle + printedModules() + kPrintStyle
        + "\n</style>\n</head>\n<body>\n<header>\n<h1>" + title + "</h1>\n<p class=\"meta\">"
        + escapedForMarkup(heading.date) + " &middot; "
        + SheetWords::barcodes(entries.size(), heading.symbology) + "</p>\n<p>"
        + escapedForMarkup(SheetWords::howToScan()) + "</p>\n</header>\n" + "<ol class=\"entries "
        + symbologyName(heading.symbology) + "\">\n";
    for (size_t i = 0; i < entries.size(); ++i)
        html += entryHtml(entries[i], i + 1);
    html += "</ol>\n";
    if (!heading.leftOut.empty()) {
        html += std::string("<section>\n<h2>") + SheetWords::kLeftOutTitle + "</h2>\n<p>"
            + SheetWords::kLeftOutNote + "</p>\n<ul>\n";
        for (const std::string& words : heading.leftOut)
            html += "<li>" + escapedForMarkup(words) + "</li>\n";
        html += "</ul>\n</section>\n";
    }
    return html + "</body>\n</html>\n";
}

} // namespace Zalvoria::Tool
