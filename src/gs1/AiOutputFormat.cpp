#include "gs1/AiOutputFormat.h"

#include "util/Result.h"

#include <algorithm>

namespace Zalvoria::Gs1 {

namespace {

using namespace OutputPieces;

constexpr int32_t longestBrackets()
{
    int32_t longest = 0;
    for (const AiBrackets& brackets : kBrackets)
        longest = std::max(longest, brackets.open.length + brackets.close.length);
    return longest;
}

static_assert(UserText::kStorageSize >= kPaddedLength);
static_assert(AiOutputFormat::kStartMaxLength == 2 * UserText::kMaxLength + longestBrackets() + kAiMaxLength);
static_assert(AiOutputFormat::kEndMaxLength == kXmlEnd.length + UserText::kMaxLength);

} // namespace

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
