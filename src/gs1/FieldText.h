#pragma once

#include "gs1/AiTable.h"
#include "gs1/Gs1ElementString.h"

#include <cstdint>

namespace Zalvoria::Gs1 {

// Room for the number a measure's field is written as: its digits, a point, a "0."
// before them when the point lies in front, and the zeros up to it.
constexpr int32_t kDecimalTextCapacity = 20;

// The field of an element string as the settings show it: a date without its day "00"
// while full dates are off, a measure as a number with the point its AI's fourth digit
// places while the decimal point is on, every other field as it came. A measure's
// number is written into `decimal`, of kDecimalTextCapacity characters.
TextRun shownField(
    const AiRow& row, const Gs1ElementString& element, bool fullDate, bool decimalPoint, char* decimal);

// Writes the `count` digits as a number whose last `point` digits follow the decimal
// point, into `text` (of kDecimalTextCapacity characters); returns its length. Leading
// zeros of the integer part are dropped (one digit always stays), and "0." and zeros
// stand in front when the point lies before the first digit: "001250" with the point
// 3 gives "1.250", with 6 "0.001250".
int32_t composeDecimalText(const char* digits, int32_t count, int32_t point, char* text);

} // namespace Zalvoria::Gs1
