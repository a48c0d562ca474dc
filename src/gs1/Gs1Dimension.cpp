#include "gs1/Gs1Dimension.h"

#include "interface/Result.h"
#include "util/StringUtil.h"

namespace Zalvoria::Gs1 {

int32_t Gs1Dimension::outputLength() const
{
    if (!mDecimalPoint)
        return consumedLength();
    char decimal[kDecimalTextCapacity];
    return composeDecimalText(decimal);
}

char Gs1Dimension::outputChar(int32_t index) const
{
    if (!mDecimalPoint)
        return dataChar(index);
    // Not kept between calls: the text is short and rebuilt on demand.
    char decimal[kDecimalTextCapacity];
    return composeDecimalText(decimal) > index ? decimal[index] : '\0';
}

TextRun Gs1Dimension::outputField() const
{
    if (!mDecimalPoint)
        return Gs1ElementString::outputField();
    return {mDecimalText, composeDecimalText(mDecimalText)};
}

int32_t Gs1Dimension::composeDecimalText(char* text) const
{
    // A failed parse leaves no field to write.
    if (!holdsField()) {
        text[0] = '\0';
        return 0;
    }
    const int32_t digits = consumedLength();
    const uint8_t indicator = aiCode().decimalIndicator();
    const int32_t point = indicator == Gs1AiCode::kNoDecimalIndicator ? 0 : indicator;
    int32_t length = 0;
    auto put = [&](char c) {
        if (length < kDecimalTextCapacity - 1)
            text[length++] = c;
    };
    if (point < digits) {
        const int32_t integerDigits = digits - point;
        int32_t first = 0;
        while (first < integerDigits - 1 && dataChar(first) == '0')
            ++first;
        for (int32_t i = first; i < integerDigits; ++i)
            put(dataChar(i));
        if (point > 0)
            put('.');
        for (int32_t i = integerDigits; i < digits; ++i)
            put(dataChar(i));
    } else {
        put('0');
        put('.');
        for (int32_t i = digits; i < point; ++i)
            put('0');
        for (int32_t i = 0; i < digits; ++i)
            put(dataChar(i));
    }
    text[length] = '\0';
    return length;
}

} // namespace Zalvoria::Gs1
