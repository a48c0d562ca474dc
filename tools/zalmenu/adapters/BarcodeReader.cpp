#include "BarcodeReader.h"

namespace Zalvoria::Tool {

void sortInReadingOrder(std::vector<DecodedBarcode>& barcodes)
{
    std::vector<Outline> outlines;
    for (const DecodedBarcode& barcode : barcodes)
        outlines.push_back(barcode.outline);
    std::vector<DecodedBarcode> sorted;
    for (const size_t index : readingOrder(outlines))
        sorted.push_back(std::move(barcodes[index]));
    barcodes = std::move(sorted);
}

bool sameSymbol(const DecodedBarcode& a, const DecodedBarcode& b)
{
    return sameSymbol(a.format, a.bytes, a.outline, b.format, b.bytes, b.outline);
}

} // namespace Zalvoria::Tool
