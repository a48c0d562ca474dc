#include "SheetWords.h"

#include "SettingsLines.h"

namespace Zalvoria::Tool {

std::string SheetWords::barcodes(size_t count, Symbology symbology)
{
    return std::to_string(count) + (count == 1 ? " barcode in " : " barcodes in ")
        + symbologyTitle(symbology);
}

std::string SheetWords::howToScan()
{
    return std::string("Scan the barcodes in order, from number 1. Number 1 restores every default (")
        + SettingsLines::restoreLine()
        + "), so that the reader ends with exactly these settings whatever it held before.";
}

std::string SheetWords::pageOf(size_t page, size_t pages)
{
    return "page " + std::to_string(page) + " of " + std::to_string(pages);
}

} // namespace Zalvoria::Tool
