#include "gs1/Gs1AiCode.h"

#include "util/StringUtil.h"

namespace Zalvoria::Gs1 {

void Gs1AiCode::placeDecimalIndicator()
{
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

} // namespace Zalvoria::Gs1
