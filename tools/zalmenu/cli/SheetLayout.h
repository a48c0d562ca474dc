#pragma once

#include "SheetPage.h"

#include "PageDrawing.h"

#include <vector>

namespace Zalvoria::Tool {

// The measures of a menu sheet in one medium, in its units: pages of paper in points,
// or one image in pixels.
struct SheetGeometry {
    double width = 0;
    double height = 0; // 0 for one page as tall as what it holds
    double margin = 0;
    double gap = 0; // between a symbol and its words, and between entries
    double titleSize = 0;
    double textSize = 0;
    double lineSize = 0; // of the command line a barcode carries
    double numberSize = 0;
    // Symbols on whole units, so that a bitmap's modules are whole pixels.
    bool wholeUnits = false;

    // A4, a module as the page prints it (its symbology's printModule).
    static SheetGeometry paper();
    // One image at SheetImage::kPixelsPerModule, as wide as the bare image would be.
    static SheetGeometry image(const std::vector<SheetEntry>& entries);
    double module(Symbology symbology) const;
};

// A symbol on a page: its top left corner and the size of its module.
struct PlacedSymbol {
    const SheetEntry* entry;
    double x;
    double y;
    double module;
};

struct LaidOutPage {
    double width = 0;
    double height = 0;
    std::vector<PlacedSymbol> symbols;
    std::vector<TextRun> texts;
};

// A menu sheet laid out on pages: the heading, each barcode with its number, its line
// and what it sets, what no barcode gives, and on every page the title and "page n of
// m". Texts are broken to fit, in the built-in typeface's measures; an entry stays
// whole on one page.
class SheetLayout {
public:
    static std::vector<LaidOutPage> pages(
        const SheetHeading& heading, const std::vector<SheetEntry>& entries, const SheetGeometry& geometry);
};

} // namespace Zalvoria::Tool
