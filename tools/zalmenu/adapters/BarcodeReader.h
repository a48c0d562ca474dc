#pragma once

#include "GreyImage.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zalvoria::Tool {

// The symbologies a scan looks for, by the names a person types.
enum class ReadSymbology : int { Code128, DataMatrix, QrCode, Pdf417, EanUpc, DataBar };

// The symbology a person names: "code128", "datamatrix", "qr", "pdf417", "ean" (EAN
// and UPC), "databar"; false for any other name.
bool readSymbologyByName(std::string_view name, ReadSymbology& symbology);
// Every name, for help texts and messages: "code128, datamatrix, ...".
std::string readSymbologyNames();

// One symbol found in an image, as a reader would take it.
struct DecodedBarcode {
    std::string bytes; // the data, exactly as the symbol carries it
    std::string symbologyIdentifier; // the AIM identifier, such as "]Q1"
    std::string format; // the decoder's name of the symbology, such as "QRCode"
    std::string title; // its name as a person reads it: "GS1-128", "QR Code", "EAN-13"
    bool gs1 = false; // the data is GS1 data (FNC1 in first position)
    bool readerInit = false; // the symbol is marked as one that programs the reader
    // Where it lies in the image, in pixels.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Finds and decodes the symbols of an image.
class BarcodeReader {
public:
    virtual ~BarcodeReader() = default;

    // Every symbol found, in reading order.
    virtual std::vector<DecodedBarcode> read(const GreyImage& image) = 0;
};

// Puts symbols in the order a person reads them (readingOrder).
void sortInReadingOrder(std::vector<DecodedBarcode>& barcodes);

} // namespace Zalvoria::Tool
