#pragma once

#include "util/Result.h"

#include <cstdint>

namespace Zalvoria::Gs1 {

// The AI of a definition: its digits as text, how many there are, and the value by
// which the library names it. A four-digit AI beginning with '3' is a measure or
// amount whose fourth digit places the decimal point: it is named by its first three
// digits and carries the fourth as its decimal indicator, so "3103" has the value 310.
class Gs1AiCode {
public:
    static constexpr uint8_t kNoDecimalIndicator = 255;
    // Four AI digits and a NUL.
    static constexpr int32_t kTextCapacity = 5;

    Gs1AiCode() = default;
    // The AI of the first `digitCount` characters of `text`. A three-digit text
    // beginning with '3' stands for the family of ten AIs with one more digit: it
    // counts four digits and its decimal indicator is 0.
    Gs1AiCode(const char* text, int32_t digitCount);

    int32_t digitCount() const { return mDigitCount; }
    // Empty when the text could not be copied (absent, too short, or 5 or more digits).
    const char* text() const { return mText; }
    // -1 when the counted characters are not all digits.
    int32_t value() const { return mValue; }
    // 0 to 9, or kNoDecimalIndicator.
    uint8_t decimalIndicator() const { return mDecimalIndicator; }

private:
    int32_t mDigitCount = 0;
    char mText[kTextCapacity] = {};
    int32_t mValue = kNone;
    uint8_t mDecimalIndicator = kNoDecimalIndicator;
};

// The value of the AI spelt by the first `digitCount` characters of `text`: the decimal
// value of all of them, or of the first three for a four-digit text beginning with
// '3'; -1 when there is no text, the count is not positive, or one of those characters
// is not a digit.
int32_t aiValueOf(const char* text, int32_t digitCount);

// How many AI digits an element string that begins with `text` (of `length`
// characters) implies, judged by its first two characters; -1 when it starts no AI.
int32_t aiLengthForPrefix(const char* text, int32_t length);

} // namespace Zalvoria::Gs1
