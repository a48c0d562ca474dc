#include "ReadingOrder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Zalvoria::Tool {
namespace {

// An upright symbol's outline from its box.
Outline box(double left, double top, double right, double bottom)
{
    return {Point{left, top}, Point{right, top}, Point{right, bottom}, Point{left, bottom}};
}

// The outline as it stands in a photograph of the page turned clockwise by `degrees`
// about the origin: every corner moves, and each stays the corner it was.
Outline turned(const Outline& outline, double degrees)
{
    const double radians = degrees * 3.14159265358979323846 / 180;
    Outline result;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point p = outline[i];
        result[i] = {p.x * std::cos(radians) - p.y * std::sin(radians),
            p.x * std::sin(radians) + p.y * std::cos(radians)};
    }
    return result;
}

std::vector<Outline> turned(const std::vector<Outline>& outlines, double degrees)
{
    std::vector<Outline> result;
    for (const Outline& outline : outlines)
        result.push_back(turned(outline, degrees));
    return result;
}

struct OrderCase {
    const char* what;
    std::vector<Outline> outlines;
    std::vector<size_t> order;
};

const std::vector<OrderCase>& orderCases()
{
    static const std::vector<OrderCase> cases = {
        /* 0*/ {"nothing", {}, {}},
        /* 1*/ {"a column", {box(0, 200, 50, 250), box(0, 0, 50, 50), box(0, 100, 50, 150)}, {1, 2, 0}},
        /* 2*/
        {"a row found right to left", {box(200, 0, 250, 50), box(100, 5, 150, 55), box(0, 10, 50, 60)},
            {2, 1, 0}},
        // A tall symbol holds the row open for one that begins below the others' bottom.
        /* 3*/
        {"a row of uneven heights", {box(100, 60, 150, 110), box(0, 0, 50, 100), box(200, 0, 250, 50)},
            {1, 0, 2}},
        /* 4*/
        {"two rows",
            {box(100, 300, 150, 350), box(100, 0, 150, 50), box(0, 310, 50, 360), box(0, 10, 50, 60)},
            {3, 1, 2, 0}},
        /* 5*/ {"the same place keeps the order found", {box(0, 0, 50, 50), box(0, 0, 50, 50)}, {0, 1}},
        // Three wide labels to a row, close below each other: a row's last label reaches
        // below the next row's first once the page is tilted.
        /* 6*/
        {"a grid of wide labels",
            {box(800, 140, 1150, 240), box(0, 0, 350, 100), box(400, 0, 750, 100), box(0, 140, 350, 240),
                box(800, 0, 1150, 100), box(400, 140, 750, 240)},
            {1, 2, 4, 3, 5, 0}},
    };
    return cases;
}

TEST(ReadingOrder, ReadsRowsFromTheTopEachFromTheLeft)
{
    for (const OrderCase& c : orderCases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(readingOrder(c.outlines), c.order);
    }
}

// The page photographed turned or tilted reads as it was printed: its symbols say
// which way is up.
TEST(ReadingOrder, ReadsAPageTurnedOrTiltedAsPrinted)
{
    for (const double degrees : {90.0, 180.0, 270.0, -3.0, 3.0, 4.0, 45.0, 177.0, 93.0}) {
        for (const OrderCase& c : orderCases()) {
            SCOPED_TRACE(std::string(c.what) + " turned " + std::to_string(degrees));
            EXPECT_EQ(readingOrder(turned(c.outlines, degrees)), c.order);
        }
    }
}

TEST(ReadingOrder, TakesThePageTurnFromMostOfItsSymbols)
{
    const std::vector<Outline> page = {box(0, 0, 50, 50), box(100, 0, 150, 50), box(200, 0, 250, 50)};
    EXPECT_NEAR(pageTurn(page), 0, 1e-9);
    EXPECT_NEAR(pageTurn(turned(page, 180)), 180, 1e-9);
    EXPECT_NEAR(pageTurn(turned(page, -90)), 270, 1e-9);
    EXPECT_NEAR(pageTurn(turned(page, 3)), 3, 1e-9);
    // One symbol set crosswise does not turn the page, nor tilt it.
    std::vector<Outline> crosswise = page;
    crosswise[1] = turned(crosswise[1], 90);
    EXPECT_NEAR(pageTurn(crosswise), 0, 1e-9);
    // Slanted symbols: their median, not their mean.
    const std::vector<Outline> slanted
        = {turned(page[0], 2), turned(page[1], 3), turned(page[2], 40), turned(page[0], 2.5)};
    EXPECT_NEAR(pageTurn(slanted), 3, 1e-9);
    EXPECT_EQ(pageTurn({}), 0);
}

TEST(ReadingOrder, TellsWhetherAPointLiesInAnOutline)
{
    const Outline diamond = turned(box(-10, -10, 10, 10), 45);
    EXPECT_TRUE(contains(diamond, {0, 0}));
    EXPECT_TRUE(contains(diamond, {13, 0}));
    EXPECT_FALSE(contains(diamond, {10, 10}));
    EXPECT_FALSE(contains(diamond, {15, 0}));
    // Whichever way the corners run.
    const Outline reversed = {diamond[3], diamond[2], diamond[1], diamond[0]};
    EXPECT_TRUE(contains(reversed, {13, 0}));
    EXPECT_FALSE(contains(reversed, {10, 10}));
    EXPECT_NEAR(centreOf(box(0, 0, 40, 20)).x, 20, 1e-9);
    EXPECT_NEAR(centreOf(box(0, 0, 40, 20)).y, 10, 1e-9);
}

} // namespace
} // namespace Zalvoria::Tool
