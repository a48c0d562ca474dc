#include "gs1/Gs1AiCode.h"

#include "util/StringUtil.h"

namespace Zalvoria::Gs1 {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Measures and amounts (310n to 369n, 390n to 393n) are named by three digits.
int32_t valueDigits(const char* text, int32_t digitCount)
{
    return text[0] == '3' && digitCount == 4 ? 3 : digitCount;
}

} // namespace

Gs1AiCode::Gs1AiCode(const char* text, int32_t digitCount)
    : mDigitCount(digitCount)
    , mValue(aiValueOf(text, digitCount))
{
    // A text that cannot be copied leaves the AI text empty.
    (void)StringUtil::Copy(text, digitCount, mText, kTextCapacity);
    if (mText[0] != '3')
        return;
    if (mDigitCount == 3) {
        mDigitCount = 4;
        mDecimalIndicator = 0;
    } else if (mDigitCount == 4) {
        const int32_t digit = StringUtil::HexDigit(mText[3]);
        // A letter in the indicator's place reads as a hexadecimal digit, and any
        // indicator above 9 places no decimal point.
        if (digit >= 0)
            mDecimalIndicator = digit > 9 ? 0 : static_cast<uint8_t>(digit);
    }
}

int32_t aiValueOf(const char* text, int32_t digitCount)
{
    if (!text || digitCount <= 0)
        return kNone;
    const int32_t counted = valueDigits(text, digitCount);
    // Stops at the first non-digit, so a text shorter than the count is never overrun.
    for (int32_t i = 0; i < counted; ++i) {
        if (!isDigit(text[i]))
            return kNone;
    }
    return static_cast<int32_t>(StringUtil::ParseDecimal(text, counted));
}

int32_t aiLengthForPrefix(const char* text, int32_t length)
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

} // namespace Zalvoria::Gs1
