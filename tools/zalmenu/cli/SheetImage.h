#pragma once

#include "BarcodeRenderer.h"
#include "PageDrawing.h"

#include <string>
#include <vector>

namespace Zalvoria::Tool {

// Symbols laid out as one image, in rows from the top, each row from the left, so that
// a person and a reader take them in order; as SVG or as a bitmap, the same in both.
class SheetImage {
public:
    // Pixels to a module, in the bitmap and in the SVG's own units.
    static constexpr int kPixelsPerModule = 4;

    // `titles` names each symbol in the SVG (its line), and may be empty.
    SheetImage(const std::vector<BarcodeShape>& shapes, const std::vector<std::string>& titles);

    std::string svg() const;
    GreyImage bitmap() const;
    // The bitmap as the bytes of a PNG file; false when it cannot be encoded.
    bool png(std::string& bytes) const;
    // The image as a PDF page of its own size, a module as printed in the symbology.
    Outcome pdf(Symbology symbology, std::string& bytes) const;
    // Writes the image, whole or not at all, as SVG, PNG or PDF by the name's ending.
    Outcome write(const std::string& path, Symbology symbology) const;

    // The bars of a shape as the d attribute of one SVG path, in modules.
    static std::string pathData(const BarcodeShape& shape);
    // The bars of a shape as rectangles, its top left corner at x, y.
    static std::vector<Box> boxes(const BarcodeShape& shape, double x, double y, double module);
    // Draws the shape on the image at kPixelsPerModule, its top left corner at x, y.
    static void stamp(GreyImage& image, const BarcodeShape& shape, int x, int y);

private:
    struct Placed {
        const BarcodeShape* shape;
        std::string title;
        int x;
        int y;
    };

    std::vector<Placed> mPlaced;
    int mWidth = 0;
    int mHeight = 0;
};

} // namespace Zalvoria::Tool
