#include "gs1/Gs1ElementString.h"

#include "util/Result.h"
#include "util/StringUtil.h"

namespace Zalvoria::Gs1 {

int32_t Gs1ElementString::parseData(const char* text, int32_t length)
{
    mConsumed = measureField(text, length);
    if (mConsumed < 0)
        return kFailure;
    // A field that leaves no room for the NUL, or holds a NUL, keeps the old data.
    return StringUtil::Copy(text, mConsumed, mBuffer, mBufferSize);
}

int32_t Gs1ElementString::measureField(const char* text, int32_t length) const
{
    if (!text)
        return kNone;
    if (!mVariable)
        return mFieldLength <= length && mFieldLength < kInlineBufferSize ? mFieldLength : kNone;
    // A field of the full maximum may still be followed by its GS.
    const int32_t scanned = length < mFieldLength + 1 ? length : mFieldLength + 1;
    for (int32_t i = 0; i < scanned; ++i) {
        if (text[i] == kGroupSeparator)
            return i + 1;
    }
    // Without a GS the field must end the input, and is no longer than its maximum there
    // either.
    return length <= mFieldLength ? length : kNone;
}

int32_t Gs1ElementString::setAi(const char* text, int32_t digitCount)
{
    mAiCode = Gs1AiCode(text, digitCount);
    return kSuccess;
}

int32_t Gs1ElementString::descriptionLength() const
{
    return StringUtil::Length(mDescription);
}

UserText& Gs1ElementString::text(TextKind kind)
{
    switch (kind) {
    case TextKind::Header:
        return mHeader;
    case TextKind::Separator:
        return mSeparator;
    case TextKind::Trailer:
        break;
    }
    return mTrailer;
}

const UserText& Gs1ElementString::text(TextKind kind) const
{
    return const_cast<Gs1ElementString*>(this)->text(kind);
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
