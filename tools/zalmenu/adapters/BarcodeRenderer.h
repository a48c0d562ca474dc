#pragma once

#include "GreyImage.h"
#include "Outcome.h"
#include "Symbologies.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zalvoria::Tool {

// One dark rectangle of a symbol, in modules from the symbol's top left corner.
struct Bar {
    float x;
    float y;
    float width;
    float height;
};

// A symbol as rectangles, in modules, its quiet zone included.
struct BarcodeShape {
    float width = 0;
    float height = 0;
    std::vector<Bar> bars;
    // Whether the symbol is marked as one that programs the reader.
    bool readerInit = false;
};

// Encodes data as symbols. A symbol that carries a command line is marked as one that
// programs the reader wherever the symbology has that mark (all but QR Code).
class BarcodeRenderer {
public:
    virtual ~BarcodeRenderer() = default;

    // The symbol of the bytes, or why they do not make one (too long for the
    // symbology, in its encoder's words).
    virtual Outcome render(Symbology symbology, std::string_view data, BarcodeShape& shape) = 0;
};

// The shape drawn at `pixelsPerModule` pixels to the module, on white.
GreyImage rasterize(const BarcodeShape& shape, int pixelsPerModule);

} // namespace Zalvoria::Tool
