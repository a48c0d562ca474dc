#include "ReadingOrder.h"

#include <algorithm>
#include <numeric>

namespace Zalvoria::Tool {

std::vector<size_t> readingOrder(const std::vector<SymbolBox>& boxes)
{
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(
        order.begin(), order.end(), [&boxes](size_t a, size_t b) { return boxes[a].top < boxes[b].top; });
    for (auto row = order.begin(); row != order.end();) {
        int rowBottom = boxes[*row].bottom;
        auto end = row + 1;
        for (; end != order.end() && boxes[*end].top <= rowBottom; ++end)
            rowBottom = std::max(rowBottom, boxes[*end].bottom);
        std::stable_sort(row, end, [&boxes](size_t a, size_t b) { return boxes[a].left < boxes[b].left; });
        row = end;
    }
    return order;
}

} // namespace Zalvoria::Tool
