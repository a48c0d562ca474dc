#pragma once

#include <string>

namespace Zalvoria::Bench {

// A label shape as scans carry it: its name and its element string, '^' for GS.
struct Shape {
    const char* name;
    const char* data;
};

// From an SSCC alone to a 20-character serial beside a URL.
extern const Shape kShapes[6];

// The element string of the first `count` (1 to 10) of ten AIs, each AI more adding
// one of a different kind; its last field has no GS after it.
std::string firstAis(int count);

// The settings of the parentheses form with nothing for FNC1, which is what zxing-cpp's
// HRIFromGS1 writes.
constexpr const char* kParenthesesForm = "GS1AIENA2;GS1FNCENA0;GS1GTINENA0;GS1GTINCKD0;GS1URLENA0";

} // namespace Zalvoria::Bench
