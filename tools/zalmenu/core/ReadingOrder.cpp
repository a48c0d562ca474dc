#include "ReadingOrder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Zalvoria::Tool {

namespace {

constexpr double kPi = 3.14159265358979323846;

double radians(double degrees)
{
    return degrees * kPi / 180;
}

// Which way the symbol's top faces, clockwise from the image's top, in (-180, 180]:
// along its left and right edges, from the bottom corners to the top ones.
double topOf(const Outline& outline)
{
    const double x = outline[0].x - outline[3].x + outline[1].x - outline[2].x;
    const double y = outline[0].y - outline[3].y + outline[1].y - outline[2].y;
    return std::atan2(x, -y) * 180 / kPi;
}

// The quarter turn nearest to an angle: 0 to 3.
int quarterOf(double degrees)
{
    const int quarter = static_cast<int>(std::lround(degrees / 90));
    return (quarter % 4 + 4) % 4;
}

// An angle's difference from a quarter turn, in (-180, 180].
double offQuarter(double degrees, int quarter)
{
    double off = degrees - 90.0 * quarter;
    while (off > 180)
        off -= 360;
    while (off <= -180)
        off += 360;
    return off;
}

// The rows of the page, the box of each symbol in the page's own upright frame.
struct Box {
    double left;
    double top;
    double right;
    double bottom;
};

Box uprightBox(const Outline& outline, double turn)
{
    // Turning back by `turn`: the page's top becomes the image's top.
    const double c = std::cos(radians(turn));
    const double s = std::sin(radians(turn));
    Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Point& corner : outline) {
        const double x = corner.x * c + corner.y * s;
        const double y = -corner.x * s + corner.y * c;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
    return box;
}

} // namespace

Point centreOf(const Outline& outline)
{
    Point centre;
    for (const Point& corner : outline) {
        centre.x += corner.x / 4;
        centre.y += corner.y / 4;
    }
    return centre;
}

bool contains(const Outline& outline, Point point)
{
    // Inside a convex outline the point lies on the same side of every edge, whichever
    // way the corners run.
    bool left = false;
    bool right = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point& from = outline[i];
        const Point& to = outline[(i + 1) % outline.size()];
        const double cross = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        left = left || cross > 0;
        right = right || cross < 0;
    }
    return !(left && right);
}

bool sameSymbol(std::string_view formatA, std::string_view bytesA, const Outline& a, std::string_view formatB,
    std::string_view bytesB, const Outline& b)
{
    return formatA == formatB && bytesA == bytesB && (contains(b, centreOf(a)) || contains(a, centreOf(b)));
}

double pageTurn(const std::vector<Outline>& outlines)
{
    if (outlines.empty())
        return 0;
    std::vector<double> tops;
    int votes[4] = {};
    for (const Outline& outline : outlines) {
        tops.push_back(topOf(outline));
        ++votes[quarterOf(tops.back())];
    }
    // A tie keeps the page as it stands, or the smaller turn.
    const int quarter = static_cast<int>(std::max_element(std::begin(votes), std::end(votes)) - votes);
    std::vector<double> slants;
    for (const double top : tops) {
        if (quarterOf(top) == quarter)
            slants.push_back(offQuarter(top, quarter));
    }
    std::nth_element(
        slants.begin(), slants.begin() + static_cast<std::ptrdiff_t>(slants.size() / 2), slants.end());
    return 90.0 * quarter + slants[slants.size() / 2];
}

std::vector<size_t> readingOrder(const std::vector<Outline>& outlines)
{
    const double turn = pageTurn(outlines);
    std::vector<Box> boxes;
    for (const Outline& outline : outlines)
        boxes.push_back(uprightBox(outline, turn));
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(
        order.begin(), order.end(), [&boxes](size_t a, size_t b) { return boxes[a].top < boxes[b].top; });
    for (auto row = order.begin(); row != order.end();) {
        double rowBottom = boxes[*row].bottom;
        auto end = row + 1;
        for (; end != order.end() && boxes[*end].top <= rowBottom; ++end)
            rowBottom = std::max(rowBottom, boxes[*end].bottom);
        std::stable_sort(row, end, [&boxes](size_t a, size_t b) { return boxes[a].left < boxes[b].left; });
        row = end;
    }
    return order;
}

} // namespace Zalvoria::Tool
