#pragma once

#include <cstdint>

// The syntax of GS1 Application Identifiers that front ends read typed data with, as the
// library's parser reads it.
namespace Zalvoria {

// GS, which stands for FNC1 in transmitted data and ends a variable-length field that
// another AI follows.
constexpr char kGroupSeparator = 29;

// The most characters of an AI's digits, with a NUL.
constexpr int32_t kAiTextCapacity = 5;

// How many AI digits an element string that begins with `text` (of `length`
// characters) implies, judged by its first two characters; -1 when it starts no AI.
int32_t aiDigitCount(const char* text, int32_t length);
// The value of the AI spelt by the first `digitCount` characters of `text`, by which
// the library names AIs (a measure family by its first three digits); -1 for none.
int32_t aiValueOf(const char* text, int32_t digitCount);

} // namespace Zalvoria
