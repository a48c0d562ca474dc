#include "ReadingOrder.h"

#include <gtest/gtest.h>

#include <vector>

namespace Zalvoria::Tool {
namespace {

struct OrderCase {
    const char* what;
    std::vector<SymbolBox> boxes;
    std::vector<size_t> order;
};

TEST(ReadingOrder, ReadsRowsFromTheTopEachFromTheLeft)
{
    const OrderCase cases[] = {
        /* 0*/ {"nothing", {}, {}},
        /* 1*/ {"a column", {{0, 200, 50, 250}, {0, 0, 50, 50}, {0, 100, 50, 150}}, {1, 2, 0}},
        /* 2*/
        {"a row found right to left", {{200, 0, 250, 50}, {100, 5, 150, 55}, {0, 10, 50, 60}}, {2, 1, 0}},
        // A tall symbol holds the row open for one that begins below the others' bottom.
        /* 3*/
        {"a row of uneven heights", {{100, 60, 150, 110}, {0, 0, 50, 100}, {200, 0, 250, 50}}, {1, 0, 2}},
        /* 4*/
        {"two rows", {{100, 300, 150, 350}, {100, 0, 150, 50}, {0, 310, 50, 360}, {0, 10, 50, 60}},
            {3, 1, 2, 0}},
        /* 5*/ {"the same place keeps the order found", {{0, 0, 50, 50}, {0, 0, 50, 50}}, {0, 1}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(readingOrder(c.boxes), c.order);
    }
}

} // namespace
} // namespace Zalvoria::Tool
