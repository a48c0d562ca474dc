#pragma once

#include "BarcodeRenderer.h"

#include <string>

namespace Zalvoria::Tool {

// PNG files made by libpng.
class PngEncoder {
public:
    // The bytes of a PNG file of the bitmap, in 8-bit gray; false when libpng fails.
    static bool encode(const GreyImage& bitmap, std::string& png);
};

} // namespace Zalvoria::Tool
