#include "gs1/AiOutputFormat.h"

#include "util/Result.h"

namespace Zalvoria::Gs1 {

int32_t AiOutputFormat::writeElementStart(const Gs1ElementString& definition, char* output, int32_t capacity)
{
    const int32_t written = writeComposed<kStartRoom>(
        output, capacity, [&](char* out) { return composeStart(definition, out); });
    return endPiece(output, capacity, written);
}

int32_t AiOutputFormat::writeElementEnd(const Gs1ElementString& definition, char* output, int32_t capacity)
{
    const int32_t written
        = writeComposed<kEndRoom>(output, capacity, [&](char* out) { return composeEnd(definition, out); });
    return endPiece(output, capacity, written);
}

UserText& AiOutputFormat::commonText(TextKind kind)
{
    switch (kind) {
    case TextKind::Header:
        return mCommonHeader;
    case TextKind::Separator:
        return mCommonSeparator;
    case TextKind::Trailer:
        break;
    }
    return mCommonTrailer;
}

const UserText& AiOutputFormat::commonText(TextKind kind) const
{
    return const_cast<AiOutputFormat*>(this)->commonText(kind);
}

int32_t AiOutputFormat::endPiece(char* output, int32_t capacity, int32_t written)
{
    mOutBuffer = output;
    mOutCapacity = capacity;
    mOutPos = written > 0 ? written : 0;
    return written;
}

} // namespace Zalvoria::Gs1
