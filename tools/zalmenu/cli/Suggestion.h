#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zalvoria::Tool {

// The candidate a mistyped word most likely meant, counting a swapped pair of
// neighbours as one slip; empty when none is close enough to suggest.
std::string nearestWord(std::string_view word, const std::vector<std::string>& candidates);

} // namespace Zalvoria::Tool
