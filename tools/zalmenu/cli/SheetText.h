#pragma once

#include <string>
#include <string_view>

namespace Zalvoria::Tool {

// Text put into HTML or SVG, with the characters that markup gives a meaning written
// as references.
std::string escapedForMarkup(std::string_view text);
// A coordinate as SVG takes it: "12", "2.5".
std::string svgNumber(float value);

} // namespace Zalvoria::Tool
