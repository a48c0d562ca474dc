#pragma once

#include <string>
#include <string_view>

namespace Zalvoria::Tool {

// Text as roff sets it: backslashes and minus signs escaped, and no line that a '.'
// or a '\'' would turn into a request.
std::string roff(std::string_view text);

} // namespace Zalvoria::Tool
