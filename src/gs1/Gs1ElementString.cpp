#include "gs1/Gs1ElementString.h"

#include "util/Result.h"
#include "util/StringUtil.h"

#include <cstring>

namespace Zalvoria::Gs1 {

int32_t Gs1ElementString::composeField(char* out) const
{
    // Here the output is the buffer: outputLength and outputChar as this class has them.
    return composeFromBuffer(out, mEndedByGs ? mConsumed - 1 : mConsumed);
}

int32_t Gs1ElementString::composeFromBuffer(char* out, int32_t length) const
{
    static_assert(kInlineBufferSize >= kPaddedLength);
    // After a parse that found no field there is nothing to write.
    if (length <= 0)
        return 0;
    const bool padded = mBufferSize >= kPaddedLength && length <= kPaddedLength;
    // The narrowest store that holds the field: a wide one may straddle two cache
    // lines for no gain.
    if (padded && length <= kPaddedLength / 4)
        appendPadded<kPaddedLength / 4>(out, mBuffer, length);
    else if (padded && length <= kPaddedLength / 2)
        appendPadded<kPaddedLength / 2>(out, mBuffer, length);
    else if (padded)
        appendPadded(out, mBuffer, length);
    else
        std::memcpy(out, mBuffer, static_cast<size_t>(length));
    return length;
}

int32_t Gs1ElementString::descriptionLength() const
{
    return StringUtil::Length(mDescription);
}

void Gs1ElementString::useBuffer(char* buffer, int32_t size)
{
    mBuffer = buffer;
    mBufferSize = size < kFieldMaxLength + 1 ? size : kFieldMaxLength + 1;
}

void Gs1ElementString::defineField(
    const char* ai, bool variable, int32_t fieldLength, const char* description)
{
    mAiCode = Gs1AiCode(ai, StringUtil::Length(ai));
    mVariable = variable;
    mFixedEndedByFnc1 = !variable && !hasPredefinedLength(ai);
    mFieldLength = fieldLength;
    mDescription = description;
}

} // namespace Zalvoria::Gs1
