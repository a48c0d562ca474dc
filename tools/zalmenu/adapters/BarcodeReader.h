#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zalvoria::Tool {

// How the pixels of an image are laid out, one byte per channel.
enum class PixelFormat : int { Gray, Rgb, Rgba };

// An image as its source holds it; not owned.
struct ImagePixels {
    const uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Gray;
};

// One symbol found in an image, as a reader would take it.
struct DecodedBarcode {
    std::string bytes; // the data, exactly as the symbol carries it
    std::string symbologyIdentifier; // the AIM identifier, such as "]Q1"
    std::string format; // the symbology's name, such as "QRCode"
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
    virtual std::vector<DecodedBarcode> read(const ImagePixels& image) = 0;
};

// Puts symbols in the order a person reads them: rows from the top, each from the
// left; symbols whose heights overlap the first of a row belong to that row.
void sortInReadingOrder(std::vector<DecodedBarcode>& barcodes);

} // namespace Zalvoria::Tool
