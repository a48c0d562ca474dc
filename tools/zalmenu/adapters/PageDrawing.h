#pragma once

#include <string>
#include <vector>

namespace Zalvoria::Tool {

// A point is 1/72 inch.
constexpr double kPointsPerMillimetre = 72 / 25.4;

// A line of text on a page: the pen's start on the baseline, the size of an em, and
// the characters in valid UTF-8.
struct TextRun {
    double x = 0;
    double y = 0;
    double size = 0;
    std::string text;
};

// A filled rectangle, from its top left corner.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// What a page holds, black on white, in its own units: points on paper, pixels in a
// bitmap.
struct PageDrawing {
    double width = 0;
    double height = 0;
    std::vector<Box> boxes;
    std::vector<TextRun> texts;
};

} // namespace Zalvoria::Tool
