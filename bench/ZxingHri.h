#pragma once

#include <string>

// zxing-cpp 1.4.0 exports its GS1 conversion to the parentheses form but installs no
// header for it: an element string with GS for FNC1 in, "(01)...(10)..." out, or an
// empty text when it is not valid.
namespace ZXing {
std::string HRIFromGS1(const std::string& gs1);
} // namespace ZXing
