#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Zalvoria::Tool {

// The number of insertions, deletions, replacements and swaps of neighbours that
// turn one word into the other.
size_t slipCount(std::string_view a, std::string_view b);

// The candidate a mistyped word most likely meant, counting a swapped pair of
// neighbours as one slip; empty when none is close enough to suggest.
std::string nearestWord(std::string_view word, const std::vector<std::string>& candidates);

} // namespace Zalvoria::Tool
