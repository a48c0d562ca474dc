#pragma once

#include "gs1/Gs1ElementString.h"
#include "gs1/UserText.h"
#include "util/ComposedText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Zalvoria::Gs1 {

// The constant texts an element is composed of. They sit in the header with the
// composing functions: the formatter composes every element with them.
namespace OutputPieces {

// A constant text in storage that a padded copy may read whole; the longest is 13.
constexpr int32_t kPieceStorage = 16;
struct Piece {
    char text[kPieceStorage];
    int32_t length;
};

template <std::size_t N> constexpr Piece piece(const char (&text)[N])
{
    static_assert(N <= kPieceStorage);
    Piece made{};
    for (std::size_t i = 0; i + 1 < N; ++i)
        made.text[i] = text[i];
    made.length = static_cast<int32_t>(N - 1);
    return made;
}

inline char* appendPiece(char* out, const Piece& piece)
{
    // The brackets of the parentheses style are one byte each: a narrow store will do.
    if (piece.length <= kPieceStorage / 2)
        return appendPadded<kPieceStorage / 2>(out, piece.text, piece.length);
    return appendPadded<kPieceStorage>(out, piece.text, piece.length);
}

// The texts around the AI's digits, by style; the data-only style writes no AI.
struct AiBrackets {
    Piece open;
    Piece close;
};
inline constexpr AiBrackets kBrackets[] = {
    {piece(""), piece("")},
    {piece("("), piece(")")},
    {piece("<Element AI=\""), piece("\">")},
};
inline constexpr Piece kXmlEnd = piece("</Element>");

// An AI has at most four digits; its text is read as four bytes at once.
inline constexpr int32_t kAiMaxLength = Gs1AiCode::kTextCapacity - 1;

constexpr int32_t longestBrackets()
{
    int32_t longest = 0;
    for (const AiBrackets& brackets : kBrackets)
        longest = std::max(longest, brackets.open.length + brackets.close.length);
    return longest;
}

} // namespace OutputPieces

// How each AI is written around its data: the AI's style, the texts common to every
// AI, and the cursor of the piece being written. An element is written as header, AI
// (in its style), separator, data, then end tag and trailer; the formatter writes the
// data and the FNC1 replacement between the two pieces.
class AiOutputFormat {
public:
    // mStyle: the AI's digits alone, "(01)", <Element AI="01">...</Element>, or not at all.
    static constexpr int32_t kDigits = 0;
    static constexpr int32_t kParentheses = 1;
    static constexpr int32_t kXmlElement = 2;
    static constexpr int32_t kDataOnly = 3;

    // The longest start of an element (header, AI in the XML style, separator) and the
    // longest end (end tag, trailer).
    static constexpr int32_t kStartMaxLength
        = 2 * UserText::kMaxLength + OutputPieces::longestBrackets() + OutputPieces::kAiMaxLength;
    static constexpr int32_t kEndMaxLength = OutputPieces::kXmlEnd.length + UserText::kMaxLength;
    // The room a start or an end is composed in: its longest text and the slack of its
    // last padded copy.
    static constexpr int32_t kStartRoom = kStartMaxLength + kPaddedLength;
    static constexpr int32_t kEndRoom = kEndMaxLength + kPaddedLength;

    // The piece before the data: header (when mWriteHeader), the AI and the separator.
    // Returns the number of characters written at `output` (no NUL), or -1 when the
    // piece does not fit in `capacity`; a piece is written whole or not at all.
    int32_t writeElementStart(const Gs1ElementString& definition, char* output, int32_t capacity);
    // The piece after the data: the end tag and the trailer (when mWriteTrailer).
    int32_t writeElementEnd(const Gs1ElementString& definition, char* output, int32_t capacity);
    // The same pieces composed at `out`, which has room for kStartRoom or kEndRoom
    // bytes; they return the piece's length. The formatter composes whole elements so.
    int32_t composeStart(const Gs1ElementString& definition, char* out)
    {
        using namespace OutputPieces;
        char* at = out;
        if (mWriteHeader)
            at = appendText(at, definition.text(TextKind::Header), mCommonHeader);
        if (mStyle >= kDigits && mStyle <= kXmlElement) {
            const AiBrackets& brackets = kBrackets[mStyle];
            at = appendPiece(at, brackets.open);
            std::memcpy(at, definition.aiCode().text(), kAiMaxLength);
            const int32_t aiLength = definition.aiLength();
            at += aiLength < kAiMaxLength ? aiLength : kAiMaxLength;
            at = appendPiece(at, brackets.close);
        }
        if (mWriteSeparator)
            at = appendText(at, definition.text(TextKind::Separator), mCommonSeparator);
        return static_cast<int32_t>(at - out);
    }
    int32_t composeEnd(const Gs1ElementString& definition, char* out)
    {
        using namespace OutputPieces;
        char* at = out;
        if (mStyle == kXmlElement)
            at = appendPiece(at, kXmlEnd);
        if (mWriteTrailer)
            at = appendText(at, definition.text(TextKind::Trailer), mCommonTrailer);
        return static_cast<int32_t>(at - out);
    }

    // A common text, when not empty, stands for the AI's own text of its kind.
    UserText& commonText(TextKind kind);
    const UserText& commonText(TextKind kind) const;

    int32_t mStyle = kDigits;
    UserText mCommonHeader;
    UserText mCommonSeparator;
    UserText mCommonTrailer;
    // The cursor of the current piece: characters written, room, where it goes.
    int32_t mOutPos = 0;
    int32_t mOutCapacity = 0;
    char* mOutBuffer = nullptr;
    bool mWriteHeader = true;
    bool mWriteSeparator = true;
    bool mWriteTrailer = true;
    // Whether a text written since the formatter cleared it held a NUL.
    bool mWroteNul = false;

private:
    // Appends the common text of a kind when it is not empty, else the AI's own.
    char* appendText(char* out, const UserText& own, const UserText& common)
    {
        const UserText& text = common.isEmpty() ? own : common;
        // Most elements have no texts at all.
        if (text.isEmpty())
            return out;
        mWroteNul |= text.holdsNul();
        return appendPadded(out, text.text(), text.length());
    }
    // Leaves the cursor where the piece ended; returns `written`.
    int32_t endPiece(char* output, int32_t capacity, int32_t written);
};

} // namespace Zalvoria::Gs1
