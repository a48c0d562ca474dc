#pragma once

#include "BarcodeReader.h"
#include "ImageFile.h"
#include "ZxingReader.h"

#include <string>
#include <vector>

namespace Zalvoria::Testing {

// The symbols zxing-cpp finds in an image file, in reading order; none for a file
// that is no image.
inline std::vector<Tool::DecodedBarcode> barcodesIn(const std::string& path)
{
    Tool::GreyImage image;
    if (!Tool::ImageFile::load(path, image))
        return {};
    Tool::ZxingReader reader;
    std::vector<Tool::DecodedBarcode> found;
    reader.read(image, found);
    return found;
}

// The data of each symbol, in order.
inline std::vector<std::string> dataOf(const std::vector<Tool::DecodedBarcode>& barcodes)
{
    std::vector<std::string> data;
    for (const Tool::DecodedBarcode& barcode : barcodes)
        data.push_back(barcode.bytes);
    return data;
}

// The lines of a text, without their line feeds.
inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

} // namespace Zalvoria::Testing
