#pragma once

#include "GreyImage.h"
#include "Outcome.h"
#include "PageDrawing.h"

#include <string>
#include <vector>

namespace Zalvoria::Tool {

// What a PDF file says of itself.
struct DocumentInfo {
    std::string title;
    std::string date; // "2024-06-11"
};

// Pages drawn by cairo, their text in the built-in typeface.
class CairoPages {
public:
    // The pages as the bytes of a PDF file, one page each, sizes in points.
    static Outcome pdf(const std::vector<PageDrawing>& pages, const DocumentInfo& info, std::string& bytes);
    // The page as a bitmap, a unit to the pixel; rectangles on whole pixels come out
    // sharp.
    static Outcome bitmap(const PageDrawing& page, GreyImage& image);
};

} // namespace Zalvoria::Tool
