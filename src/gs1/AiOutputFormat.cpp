#include "gs1/AiOutputFormat.h"

#include "util/Result.h"

#include <cstddef>

namespace Zalvoria::Gs1 {

namespace {

// A constant text with its length, so that writing it measures nothing.
struct Piece {
    const char* text;
    int32_t length;
};

template <std::size_t N> constexpr Piece piece(const char (&text)[N])
{
    return {text, static_cast<int32_t>(N - 1)};
}

// The texts around the AI's digits, by style; the data-only style writes no AI.
struct AiBrackets {
    Piece open;
    Piece close;
};
constexpr AiBrackets kBrackets[] = {
    {piece(""), piece("")},
    {piece("("), piece(")")},
    {piece("<Element AI=\""), piece("\">")},
};
constexpr Piece kXmlEnd = piece("</Element>");
constexpr Piece kNothing = piece("");

// Copies a part of a piece: a few bytes, most often none, for which a call of memcpy
// would cost more than the copy.
char* copyPart(char* out, const char* bytes, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        out[i] = bytes[i];
    return out + count;
}

// The common text when it is not empty, else the AI's own; none when it is not written.
const UserText* chosenText(bool written, const UserText& own, const UserText& common)
{
    if (!written)
        return nullptr;
    return common.isEmpty() ? &own : &common;
}

int32_t lengthOf(const UserText* text)
{
    return text ? text->length() : 0;
}

char* copyText(char* out, const UserText* text, bool& wroteNul)
{
    if (!text)
        return out;
    wroteNul |= text->holdsNul();
    return copyPart(out, text->text(), text->length());
}

} // namespace

// Each piece is measured first and then written whole, or not at all.
int32_t AiOutputFormat::writeElementStart(const Gs1ElementString& definition, char* output, int32_t capacity)
{
    const UserText* header = chosenText(mWriteHeader, definition.text(TextKind::Header), mCommonHeader);
    const UserText* separator
        = chosenText(mWriteSeparator, definition.text(TextKind::Separator), mCommonSeparator);
    const bool aiWritten = mStyle >= kDigits && mStyle <= kXmlElement;
    const AiBrackets& brackets = kBrackets[aiWritten ? mStyle : kDigits];
    const int32_t aiLength = aiWritten ? definition.aiLength() : 0;
    const int32_t length
        = lengthOf(header) + brackets.open.length + aiLength + brackets.close.length + lengthOf(separator);
    if (length > capacity)
        return endPiece(output, capacity, 0, false);
    char* out = copyText(output, header, mWroteNul);
    out = copyPart(out, brackets.open.text, brackets.open.length);
    out = copyPart(out, definition.aiCode().text(), aiLength);
    out = copyPart(out, brackets.close.text, brackets.close.length);
    copyText(out, separator, mWroteNul);
    return endPiece(output, capacity, length, true);
}

int32_t AiOutputFormat::writeElementEnd(const Gs1ElementString& definition, char* output, int32_t capacity)
{
    const Piece& end = mStyle == kXmlElement ? kXmlEnd : kNothing;
    const UserText* trailer = chosenText(mWriteTrailer, definition.text(TextKind::Trailer), mCommonTrailer);
    const int32_t length = end.length + lengthOf(trailer);
    if (length > capacity)
        return endPiece(output, capacity, 0, false);
    copyText(copyPart(output, end.text, end.length), trailer, mWroteNul);
    return endPiece(output, capacity, length, true);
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

int32_t AiOutputFormat::endPiece(char* output, int32_t capacity, int32_t used, bool fits)
{
    mOutBuffer = output;
    mOutCapacity = capacity;
    mOutPos = used;
    return fits ? used : kNone;
}

} // namespace Zalvoria::Gs1
