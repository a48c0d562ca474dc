#pragma once

#include "BarcodeReader.h"

namespace Zalvoria::Tool {

// Symbols of any symbology that zxing-cpp reads.
class ZxingReader final : public BarcodeReader {
public:
    std::vector<DecodedBarcode> read(const ImagePixels& image) override;
};

} // namespace Zalvoria::Tool
