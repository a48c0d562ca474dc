#pragma once

#include "BarcodeReader.h"

namespace Zalvoria::Tool {

// Symbols of any symbology that zxing-cpp reads, as many as an image holds: the image
// is searched whole and in bands, again and again with what was found whited out,
// until nothing new turns up.
class ZxingReader final : public BarcodeReader {
public:
    std::vector<DecodedBarcode> read(const ImagePixels& image) override;
};

} // namespace Zalvoria::Tool
