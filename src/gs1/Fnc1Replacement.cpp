/*
 * Writes one GS, the user's text or nothing at the caller's position, by mode, and returns the
 * position after it.
 */
#include "gs1/Fnc1Replacement.h"

#include "gs1/Gs1ElementString.h"

#include <cstring>

namespace Zalvoria::Gs1 {

char* Fnc1Replacement::writeReplacement(char* at) const
{
    if (mMode == kGs) {
        *at = kGroupSeparator;
        return at + 1;
    }
    if (mMode != kText)
        return at;
    std::memcpy(at, mText.text(), static_cast<size_t>(mText.length()));
    return at + mText.length();
}

} // namespace Zalvoria::Gs1
