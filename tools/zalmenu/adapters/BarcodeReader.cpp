#include "BarcodeReader.h"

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

const char* readSymbologyName(ReadSymbology symbology)
{
    for (const ReadSymbologyName& entry : kNames) {
        if (entry.symbology == symbology)
            return entry.name;
    }
    return "";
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
    return a.format == b.format && a.bytes == b.bytes
        && (contains(b.outline, centreOf(a.outline)) || contains(a.outline, centreOf(b.outline)));
}

} // namespace Zalvoria::Tool
