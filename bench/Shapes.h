#pragma once

#include <string>

namespace Zalvoria::Bench {

// A label shape as scans carry it: its name and its element string, '^' for GS.
struct Shape {
    const char* name;
    const char* data;
};

// From an SSCC alone to a 20-character serial beside a URL.
// clang-format off
inline constexpr Shape kShapes[] = {
    {"SSCC alone", "00376123450000123456"},
    {"GTIN alone", "0109506000134352"},
    {"three AIs", "010950600013435217261231" "10LOT4711A"},
    {"four AIs", "010950600013435217261231" "10LOT4711A^21SN0000042"},
    {"five AIs", "01095060001343521125030117261231" "10LOT4711A^21SN0000042"},
    {"serial of 20 and URL", "0109506000134352" "21ABCDEFGHIJ0123456789^8200https://example.com/p/09506000134352"},
};
// clang-format on

// The element string of the first `count` (1 to 10) of ten AIs, each AI more adding
// one of a different kind; its last field has no GS after it.
std::string firstAis(int count);

// The settings of the parentheses form with nothing for FNC1, which is what zxing-cpp's
// HRIFromGS1 writes.
constexpr const char* kParenthesesForm = "GS1AIENA2;GS1FNCENA0;GS1GTINENA0;GS1GTINCKD0;GS1URLENA0";

} // namespace Zalvoria::Bench
