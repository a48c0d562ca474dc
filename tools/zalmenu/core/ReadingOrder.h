#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace Zalvoria::Tool {

struct Point {
    double x = 0;
    double y = 0;
};

// Where a symbol lies in an image, in pixels: its corners as the symbol reads, top
// left, top right, bottom right, bottom left, so that they turn with it.
using Outline = std::array<Point, 4>;

// The outline's centre.
Point centreOf(const Outline& outline);
// Whether a point lies inside the outline (on its edge included).
bool contains(const Outline& outline, Point point);

// Whether two symbols found are one symbol read twice: the same format and bytes, and
// one's centre inside the other's outline. Two like labels side by side stay two.
bool sameSymbol(std::string_view formatA, std::string_view bytesA, const Outline& a, std::string_view formatB,
    std::string_view bytesB, const Outline& b);

// How far the page stands turned: the angle in degrees, clockwise, from the image's top
// to the top of most of its symbols. A quarter turn is taken from what most symbols
// agree on, the slant within it from their median, so that a few symbols set crosswise
// do not turn the page.
double pageTurn(const std::vector<Outline>& outlines);

// The order in which a person reads the symbols, with the page turned upright: rows
// from the top, each from the left; a symbol whose height overlaps that of the row so
// far belongs to the row. The indices of `outlines`, in that order.
std::vector<size_t> readingOrder(const std::vector<Outline>& outlines);

} // namespace Zalvoria::Tool
