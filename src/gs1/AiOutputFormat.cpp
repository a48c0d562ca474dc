#include "gs1/AiOutputFormat.h"

#include "util/Result.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace Zalvoria::Gs1 {

namespace {

// A constant text in storage that a padded copy may read whole.
struct Piece {
    char text[kPaddedLength];
    int32_t length;
};

template <std::size_t N> constexpr Piece piece(const char (&text)[N])
{
    static_assert(N <= kPaddedLength);
    Piece made{};
    for (std::size_t i = 0; i + 1 < N; ++i)
        made.text[i] = text[i];
    made.length = static_cast<int32_t>(N - 1);
    return made;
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

// An AI has at most four digits; its text is read as four bytes at once.
constexpr int32_t kAiMaxLength = Gs1AiCode::kTextCapacity - 1;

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

char* appendPiece(char* out, const Piece& piece)
{
    return appendPadded(out, piece.text, piece.length);
}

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

int32_t AiOutputFormat::composeStart(const Gs1ElementString& definition, char* out)
{
    char* at = out;
    if (mWriteHeader)
        at = appendText(at, definition.text(TextKind::Header), mCommonHeader);
    if (mStyle >= kDigits && mStyle <= kXmlElement) {
        const AiBrackets& brackets = kBrackets[mStyle];
        at = appendPiece(at, brackets.open);
        std::memcpy(at, definition.aiCode().text(), kAiMaxLength);
        at += std::min(definition.aiLength(), kAiMaxLength);
        at = appendPiece(at, brackets.close);
    }
    if (mWriteSeparator)
        at = appendText(at, definition.text(TextKind::Separator), mCommonSeparator);
    return static_cast<int32_t>(at - out);
}

int32_t AiOutputFormat::composeEnd(const Gs1ElementString& definition, char* out)
{
    char* at = out;
    if (mStyle == kXmlElement)
        at = appendPiece(at, kXmlEnd);
    if (mWriteTrailer)
        at = appendText(at, definition.text(TextKind::Trailer), mCommonTrailer);
    return static_cast<int32_t>(at - out);
}

char* AiOutputFormat::appendText(char* out, const UserText& own, const UserText& common)
{
    const UserText& text = common.isEmpty() ? own : common;
    mWroteNul |= text.holdsNul();
    return appendPadded(out, text.text(), text.length());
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
