#pragma once

#include "BarcodeReader.h"

namespace Zalvoria::Tool {

// Symbols that zxing-cpp reads: of every symbology it knows, or only of those given.
class ZxingReader final : public BarcodeReader {
public:
    ZxingReader() = default;
    explicit ZxingReader(const std::vector<ReadSymbology>& only);

    std::vector<DecodedBarcode> read(const ImagePixels& image) override;

private:
    // Empty for every symbology the decoder knows.
    std::vector<ReadSymbology> mOnly;
};

} // namespace Zalvoria::Tool
