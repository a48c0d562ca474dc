#include "gs1/UserText.h"

#include <cstring>

namespace Zalvoria::Gs1 {

void UserText::set(const char* text, int32_t length)
{
    int32_t kept = length < kMaxLength ? length : kMaxLength;
    if (!text || kept < 0)
        kept = 0;
    // Any byte may be part of the text, so it is copied by count, not scanned for a NUL.
    std::memcpy(mText, text ? text : "", static_cast<size_t>(kept));
    mText[kept] = '\0';
    mLength = kept;
    mHoldsNul = std::memchr(mText, '\0', static_cast<size_t>(kept)) != nullptr;
}

void UserText::clear()
{
    mText[0] = '\0';
    mLength = 0;
    mHoldsNul = false;
}

int32_t UserText::copyTo(char* buffer, int32_t capacity) const
{
    if (buffer && mLength < capacity) {
        std::memcpy(buffer, mText, static_cast<size_t>(mLength));
        buffer[mLength] = '\0';
    }
    return mLength;
}

} // namespace Zalvoria::Gs1
