#include "gs1/Gs1ElementString.h"

#include "util/Result.h"
#include "util/StringUtil.h"

#include <cstring>

namespace Zalvoria::Gs1 {

int32_t Gs1ElementString::parseData(const char* text, int32_t length)
{
    bool holdsNul = false;
    mConsumed = measureField(text, length, holdsNul);
    if (mConsumed < 0)
        return kFailure;
    // A field that leaves no room for the NUL, or holds a NUL, keeps the old data.
    if (mConsumed >= mBufferSize || holdsNul)
        return kFailure;
    std::memcpy(mBuffer, text, static_cast<size_t>(mConsumed));
    mBuffer[mConsumed] = '\0';
    return kSuccess;
}

// One pass finds where the field ends and whether it holds a NUL.
int32_t Gs1ElementString::measureField(const char* text, int32_t length, bool& holdsNul) const
{
    if (!text)
        return kNone;
    if (!mVariable) {
        if (mFieldLength > length || mFieldLength >= kInlineBufferSize)
            return kNone;
        for (int32_t i = 0; i < mFieldLength; ++i)
            holdsNul |= text[i] == '\0';
        return mFieldLength;
    }
    // A field of the full maximum may still be followed by its GS.
    const int32_t scanned = length < mFieldLength + 1 ? length : mFieldLength + 1;
    for (int32_t i = 0; i < scanned; ++i) {
        if (text[i] == kGroupSeparator)
            return i + 1;
        holdsNul |= text[i] == '\0';
    }
    // Without a GS the field must end the input, and is no longer than its maximum there
    // either.
    return length <= mFieldLength ? length : kNone;
}

void Gs1ElementString::copyOutput(char* destination, int32_t count) const
{
    std::memcpy(destination, mBuffer, static_cast<size_t>(count));
}

int32_t Gs1ElementString::descriptionLength() const
{
    return StringUtil::Length(mDescription);
}

void Gs1ElementString::useBuffer(char* buffer, int32_t size)
{
    mBuffer = buffer;
    mBufferSize = size;
}

void Gs1ElementString::defineField(
    const char* ai, bool variable, int32_t fieldLength, const char* description)
{
    mAiCode = Gs1AiCode(ai, StringUtil::Length(ai));
    mVariable = variable;
    mFieldLength = fieldLength;
    mDescription = description;
}

} // namespace Zalvoria::Gs1
