#include "gs1/AiOutputFormat.h"

#include "util/Result.h"
#include "util/StringUtil.h"

namespace Zalvoria::Gs1 {

namespace {

// The texts around the AI's digits, by style; the data-only style writes no AI.
struct AiBrackets {
    const char* open;
    const char* close;
};
constexpr AiBrackets kBrackets[] = {
    {"", ""},
    {"(", ")"},
    {"<Element AI=\"", "\">"},
};

} // namespace

int32_t AiOutputFormat::writeElementStart(const Gs1ElementString& definition, char* output, int32_t capacity)
{
    startPiece(output, capacity);
    bool written = !mWriteHeader || writeText(definition.text(TextKind::Header), mCommonHeader);
    written = written && writeAiOpen(definition);
    written
        = written && (!mWriteSeparator || writeText(definition.text(TextKind::Separator), mCommonSeparator));
    return pieceResult(written);
}

int32_t AiOutputFormat::writeElementEnd(const Gs1ElementString& definition, char* output, int32_t capacity)
{
    startPiece(output, capacity);
    bool written = writeAiClose();
    written = written && (!mWriteTrailer || writeText(definition.text(TextKind::Trailer), mCommonTrailer));
    return pieceResult(written);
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

void AiOutputFormat::startPiece(char* output, int32_t capacity)
{
    mOutBuffer = output;
    mOutCapacity = capacity;
    mOutPos = 0;
}

bool AiOutputFormat::writeText(const UserText& own, const UserText& common)
{
    const UserText& text = common.isEmpty() ? own : common;
    return append(text.text(), text.length());
}

bool AiOutputFormat::writeAiOpen(const Gs1ElementString& definition)
{
    if (mStyle < kDigits || mStyle > kXmlElement)
        return true;
    const AiBrackets& brackets = kBrackets[mStyle];
    bool written = appendText(brackets.open);
    for (int32_t i = 0; written && i < definition.aiLength(); ++i) {
        const char digit = definition.aiChar(i);
        written = append(&digit, 1);
    }
    return written && appendText(brackets.close);
}

bool AiOutputFormat::writeAiClose()
{
    return mStyle != kXmlElement || appendText("</Element>");
}

bool AiOutputFormat::appendText(const char* text)
{
    return append(text, StringUtil::Length(text));
}

bool AiOutputFormat::append(const char* bytes, int32_t count)
{
    // A part that does not fit is not written at all.
    if (StringUtil::Move(count, mOutBuffer + mOutPos, bytes, mOutCapacity - mOutPos) != kSuccess)
        return false;
    mOutPos += count;
    return true;
}

} // namespace Zalvoria::Gs1
