#include "BarcodeReader.h"

#include "ReadingOrder.h"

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
    std::vector<SymbolBox> boxes;
    for (const DecodedBarcode& barcode : barcodes)
        boxes.push_back({barcode.left, barcode.top, barcode.right, barcode.bottom});
    std::vector<DecodedBarcode> sorted;
    for (const size_t index : readingOrder(boxes))
        sorted.push_back(std::move(barcodes[index]));
    barcodes = std::move(sorted);
}

} // namespace Zalvoria::Tool
