#include "gs1/Fnc1Replacement.h"

#include "gs1/Gs1ElementString.h"
#include "util/Result.h"

namespace Zalvoria::Gs1 {

int32_t Fnc1Replacement::writeReplacement(char* output, int32_t capacity) const
{
    return writeComposed<kRoom>(output, capacity, [this](char* out) { return composeReplacement(out); });
}

int32_t Fnc1Replacement::composeReplacement(char* out) const
{
    if (mMode == kGs) {
        out[0] = kGroupSeparator;
        return 1;
    }
    if (mMode == kText)
        return static_cast<int32_t>(appendPadded(out, mText.text(), mText.length()) - out);
    return 0;
}

} // namespace Zalvoria::Gs1
