#pragma once

#include <cstddef>
#include <vector>

namespace Zalvoria::Tool {

// Where a symbol lies in an image, in pixels.
struct SymbolBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The order in which a person reads the symbols of an image: rows from the top, each
// from the left; a symbol whose height overlaps that of the row so far belongs to the
// row. The indices of `boxes`, in that order.
std::vector<size_t> readingOrder(const std::vector<SymbolBox>& boxes);

} // namespace Zalvoria::Tool
