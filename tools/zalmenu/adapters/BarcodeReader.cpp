#include "BarcodeReader.h"

#include <algorithm>

namespace Zalvoria::Tool {

void sortInReadingOrder(std::vector<DecodedBarcode>& barcodes)
{
    std::stable_sort(barcodes.begin(), barcodes.end(),
        [](const DecodedBarcode& a, const DecodedBarcode& b) { return a.top < b.top; });
    for (auto row = barcodes.begin(); row != barcodes.end();) {
        const int rowBottom = row->bottom;
        const auto end = std::find_if(
            row, barcodes.end(), [rowBottom](const DecodedBarcode& b) { return b.top > rowBottom; });
        std::stable_sort(
            row, end, [](const DecodedBarcode& a, const DecodedBarcode& b) { return a.left < b.left; });
        row = end;
    }
}

} // namespace Zalvoria::Tool
