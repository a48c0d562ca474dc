#include "gs1/Fnc1Replacement.h"

#include "gs1/Gs1ElementString.h"
#include "util/Result.h"
#include "util/StringUtil.h"

namespace Zalvoria::Gs1 {

int32_t Fnc1Replacement::writeReplacement(char* output, int32_t capacity) const
{
    const char* text = nullptr;
    int32_t length = 0;
    if (mMode == kGs) {
        text = &kGroupSeparator;
        length = 1;
    } else if (mMode == kText) {
        text = mText.text();
        length = mText.length();
    }
    return StringUtil::Move(length, output, text, capacity) == kSuccess ? length : kNone;
}

} // namespace Zalvoria::Gs1
