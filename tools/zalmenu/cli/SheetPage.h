#pragma once

#include "BarcodeRenderer.h"

#include <string>
#include <vector>

namespace Zalvoria::Tool {

// One barcode of a menu sheet: the line it carries as scanned, what that sets, and
// its symbol.
struct SheetEntry {
    std::string scanned;
    std::vector<std::string> sets;
    BarcodeShape shape;
};

// What a menu sheet says around its barcodes.
struct SheetHeading {
    std::string title;
    std::string date; // "2024-06-11"
    Symbology symbology = Symbology::QrCode;
    std::vector<std::string> leftOut; // settings no barcode gives, in words
};

// A menu sheet as one self-contained HTML page: inline SVG symbols, no script, nothing
// fetched, laid out to print on A4 and Letter.
class SheetPage {
public:
    static std::string html(const SheetHeading& heading, const std::vector<SheetEntry>& entries);
    // A module on paper, in millimetres, that readers take: the wide symbologies smaller.
    static double printedModule(Symbology symbology);
};

} // namespace Zalvoria::Tool
