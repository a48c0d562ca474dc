#include "BarcodeReader.h"

#include <algorithm>

namespace Zalvoria::Tool {

namespace {

struct ReadSymbologyName {
    ReadSymbology symbology;
    const char* name;
};

constexpr ReadSymbologyName kNames[] = {
    {ReadSymbology::Code128, "code128"},
    {ReadSymbology::DataMatrix, "datamatrix"},
    {ReadSymbology::QrCode, "qr"},
    {ReadSymbology::Pdf417, "pdf417"},
    {ReadSymbology::EanUpc, "ean"},
    {ReadSymbology::DataBar, "databar"},
};

} // namespace

bool readSymbologyByName(std::string_view name, ReadSymbology& symbology)
{
    for (const ReadSymbologyName& entry : kNames) {
        if (name == entry.name) {
            symbology = entry.symbology;
            return true;
        }
    }
    return false;
}

std::string readSymbologyNames()
{
    std::string names;
    for (const ReadSymbologyName& entry : kNames)
        names += (names.empty() ? "" : ", ") + std::string(entry.name);
    return names;
}

void sortInReadingOrder(std::vector<DecodedBarcode>& barcodes)
{
    std::stable_sort(barcodes.begin(), barcodes.end(),
        [](const DecodedBarcode& a, const DecodedBarcode& b) { return a.top < b.top; });
    for (auto row = barcodes.begin(); row != barcodes.end();) {
        int rowBottom = row->bottom;
        auto end = row + 1;
        for (; end != barcodes.end() && end->top <= rowBottom; ++end)
            rowBottom = std::max(rowBottom, end->bottom);
        std::stable_sort(
            row, end, [](const DecodedBarcode& a, const DecodedBarcode& b) { return a.left < b.left; });
        row = end;
    }
}

} // namespace Zalvoria::Tool
