#pragma once

#include "BarcodeReader.h"

namespace Zalvoria::Tool {

// Symbols that zxing-cpp reads, of every symbology it knows or only of those given, as
// many as an image holds: the image is searched whole, then each dark region of it
// alone, again and again with what was found whited out, until nothing new turns up.
class ZxingReader final : public BarcodeReader {
public:
    ZxingReader() = default;
    explicit ZxingReader(const std::vector<ReadSymbology>& only);

    std::vector<DecodedBarcode> read(const GreyImage& image) override;

private:
    // Empty for every symbology the decoder knows.
    std::vector<ReadSymbology> mOnly;
};

} // namespace Zalvoria::Tool
