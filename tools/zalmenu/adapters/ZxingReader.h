#pragma once

#include "BarcodeReader.h"

namespace Zalvoria::Tool {

// Symbols that zxing-cpp 2.3 reads: every symbology it knows, those the reader has no
// family for only to say so, or only the families given.
class ZxingReader final : public BarcodeReader {
public:
    ZxingReader() = default;
    explicit ZxingReader(const std::vector<Symbology>& only);

    Outcome read(const GreyImage& image, std::vector<DecodedBarcode>& found) override;

private:
    // Empty for every symbology.
    std::vector<Symbology> mOnly;
};

} // namespace Zalvoria::Tool
