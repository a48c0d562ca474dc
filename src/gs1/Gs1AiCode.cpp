#include "gs1/Gs1AiCode.h"

#include "util/StringUtil.h"

namespace Zalvoria::Gs1 {

uint8_t Gs1AiCode::decimalIndicator() const
{
    if (mText[0] != '3' || mDigitCount != 4)
        return kNoDecimalIndicator;
    // A family as the registry defines it, before an AI found for it gives the digit.
    if (mText[3] == '\0')
        return 0;
    const int32_t digit = StringUtil::HexDigit(mText[3]);
    // A letter in the indicator's place reads as a hexadecimal digit, and any
    // indicator above 9 places no decimal point.
    if (digit < 0)
        return kNoDecimalIndicator;
    return digit > 9 ? 0 : static_cast<uint8_t>(digit);
}

} // namespace Zalvoria::Gs1
