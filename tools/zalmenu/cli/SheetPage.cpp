#include "SheetPage.h"

#include "SheetImage.h"
#include "SheetText.h"
#include "SheetWords.h"

#include "SettingsLines.h"
#include "Symbologies.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Zalvoria::Tool {

namespace {

using ModuleOf = std::string (*)(const SheetFacts&);

// The module of each symbology, on screen or on paper as its specification gives it:
// the first symbology's for the whole page, and a rule for the others of another size.
std::string pageModule(const char* indent, ModuleOf moduleOf)
{
    return indent + std::string(":root { --module: ") + moduleOf(*specOf(kPrinted[0]).sheet) + "; }\n";
}

std::string otherModules(const char* indent, ModuleOf moduleOf)
{
    std::vector<std::string> done{moduleOf(*specOf(kPrinted[0]).sheet)};
    std::string rules;
    for (const Symbology symbology : kPrinted) {
        const std::string module = moduleOf(*specOf(symbology).sheet);
        if (std::find(done.begin(), done.end(), module) != done.end())
            continue;
        done.push_back(module);
        std::string classes;
        for (const Symbology other : kPrinted) {
            if (moduleOf(*specOf(other).sheet) == module)
                classes += (classes.empty() ? "." : ", .") + std::string(symbologyName(other));
        }
        rules += indent + classes + " { --module: " + module + "; }\n";
    }
    return rules;
}

std::string screenModule(const SheetFacts& sheet)
{
    return std::to_string(sheet.screenModule) + "px";
}

std::string printModule(const SheetFacts& sheet)
{
    return printModuleCss(sheet);
}

// Whole pixels to the module on screen, so that a screenshot holds crisp symbols, and on
// paper a size that readers take.
std::string style()
{
    return pageModule("", screenModule) + R"(* { box-sizing: border-box; }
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
)" + otherModules("", screenModule)
        + R"(.words { flex: 1 1 60mm; min-width: 60mm; }
.step { font-weight: bold; margin: 0; }
.line { display: block; font: 12px/1.3 ui-monospace, monospace; word-break: break-all; margin: 4px 0; }
.words ul { margin: 4px 0 0; padding-left: 18px; }
@page { margin: 12mm; }
@media print {
)" + pageModule("  ", printModule)
        + otherModules("  ", printModule)
        + R"(  body { margin: 0; font-size: 10pt; -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  header, .entry { max-width: none; }
})";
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

std::string SheetPage::html(const SheetHeading& heading, const std::vector<SheetEntry>& entries)
{
    const std::string title = escapedForMarkup(heading.title);
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
        + title + "</title>\n<style>\n" + style() + "\n</style>\n</head>\n<body>\n<header>\n<h1>" + title
        + "</h1>\n<p class=\"meta\">" + escapedForMarkup(heading.date) + " &middot; "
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
