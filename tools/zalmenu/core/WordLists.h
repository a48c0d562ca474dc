#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zalvoria::Tool {

// The words with `separator` between them: "exec, format, show".
std::string joined(const std::vector<std::string>& words, std::string_view separator = ", ");

// The words as a sentence lists them: "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& words);

} // namespace Zalvoria::Tool
