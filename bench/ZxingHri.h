#pragma once

#include <string>
#include <string_view>

// zxing-cpp 2.3 has a GS1 conversion to the parentheses form but installs no header
// for it: an element string with GS for FNC1 in, "(01)...(10)..." out, or an empty
// text when it is not valid.
namespace ZXing {
std::string HRIFromGS1(std::string_view gs1);
} // namespace ZXing
