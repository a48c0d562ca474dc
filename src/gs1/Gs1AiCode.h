#pragma once

#include "interface/Result.h"

#include <cstdint>
#include <cstring>

namespace Zalvoria::Gs1 {

// The value of the AI spelt by the first `digitCount` characters of `text`: the decimal
// value of all of them, or of the first three for a four-digit text beginning with
// '3'; -1 when there is no text, the count is not positive, or one of those characters
// is not a digit.
constexpr int32_t aiValueOf(const char* text, int32_t digitCount)
{
    if (!text || digitCount <= 0)
        return kNone;
    // Measures and amounts (310n to 369n, 390n to 393n) are named by three digits.
    const int32_t counted = text[0] == '3' && digitCount == 4 ? 3 : digitCount;
    // Stops at the first non-digit, so a text shorter than the count is never overrun.
    uint64_t value = 0;
    for (int32_t i = 0; i < counted; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return kNone;
        value = value * 10 + static_cast<uint64_t>(text[i] - '0');
    }
    return static_cast<int32_t>(value);
}

// How many AI digits an element string that begins with `text` (of `length`
// characters) implies, judged by its first two characters; -1 when it starts no AI.
constexpr int32_t aiLengthForPrefix(const char* text, int32_t length)
{
    if (!text || length <= 0)
        return kNone;
    const char second = length >= 2 ? text[1] : '\0';
    switch (text[0]) {
    case '0':
    case '1':
    case '9':
        return 2;
    case '2':
        return second >= '0' && second <= '2' ? 2 : 3;
    case '3':
        return second == '0' || second == '7' ? 2 : 4;
    case '4':
        return 3;
    case '7':
    case '8':
        return 4;
    default:
        return kNone;
    }
}

// The AI of a row or of an element string: its digits as text, how many there are, and the value by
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
    Gs1AiCode(const char* text, int32_t digitCount) { assign(text, digitCount); }

    // Becomes the AI of `text`.
    void assign(const char* text, int32_t digitCount)
    {
        mValue = aiValueOf(text, digitCount);
        mDigitCount = digitCount;
        std::memset(mText, 0, sizeof mText);
        // A text the code cannot hold leaves it empty.
        if (!text || digitCount <= 0 || digitCount >= kTextCapacity)
            return;
        for (int32_t i = 0; i < digitCount; ++i) {
            if (text[i] == '\0') {
                std::memset(mText, 0, sizeof mText);
                return;
            }
            mText[i] = text[i];
        }
        // The family's fourth digit is to come.
        if (mText[0] == '3' && digitCount == 3)
            mDigitCount = 4;
    }

    int32_t digitCount() const { return mDigitCount; }
    // Empty when the text could not be copied (absent, too short, or 5 or more digits).
    const char* text() const { return mText; }
    // -1 when the counted characters are not all digits.
    int32_t value() const { return mValue; }
    // 0 to 9, or kNoDecimalIndicator; read from the fourth digit when asked, as only a
    // measure written as a number needs it.
    uint8_t decimalIndicator() const;

private:
    int32_t mDigitCount = 0;
    char mText[kTextCapacity] = {};
    int32_t mValue = kNone;
};

} // namespace Zalvoria::Gs1
