#pragma once

#include "GreyImage.h"
#include "Outcome.h"
#include "ReadingOrder.h"
#include "Symbologies.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zalvoria::Tool {

// One symbol found in an image, as a reader would take it.
struct DecodedBarcode {
    std::string bytes; // the data, exactly as the symbol carries it
    std::string symbologyIdentifier; // the AIM identifier, such as "]Q1"
    std::string format; // the decoder's name of the symbology, such as "QRCode"
    std::string title; // its name as a person reads it: "GS1-128", "QR Code", "EAN-13"
    bool gs1 = false; // the data is GS1 data (FNC1 in first position)
    bool readerInit = false; // the symbol is marked as one that programs the reader
    // Whether the reader reads this symbology at all; one it does not is found only to
    // say so.
    bool readByReader = true;
    Outline outline; // where it lies in the image, in pixels
};

// Finds and decodes the symbols of an image.
class BarcodeReader {
public:
    virtual ~BarcodeReader() = default;

    // Every symbol found, once each, in reading order; why the image could not be
    // searched, when the decoder gives up on it.
    virtual Outcome read(const GreyImage& image, std::vector<DecodedBarcode>& found) = 0;
};

// Puts symbols in the order a person reads them (readingOrder).
void sortInReadingOrder(std::vector<DecodedBarcode>& barcodes);
// Whether two results are one symbol read twice, as the reading order tells it.
bool sameSymbol(const DecodedBarcode& a, const DecodedBarcode& b);

} // namespace Zalvoria::Tool
