#pragma once

#include "SheetPage.h"

#include <string>

namespace Zalvoria::Tool {

// What every form of a menu sheet says around its barcodes, the page, the images and
// the PDF alike.
struct SheetWords {
    static constexpr char kLeftOutTitle[] = "Not on this sheet";
    static constexpr char kLeftOutNote[]
        = "Only a settings file holds these; the reader keeps their defaults.";

    // "4 barcodes in QR Code".
    static std::string barcodes(size_t count, Symbology symbology);
    // How to use the sheet, naming the line that restores every default.
    static std::string howToScan();
    // "page 1 of 2".
    static std::string pageOf(size_t page, size_t pages);
};

} // namespace Zalvoria::Tool
