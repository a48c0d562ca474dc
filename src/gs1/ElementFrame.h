#pragma once

#include "gs1/AiTable.h"
#include "gs1/Gs1AiCode.h"
#include "gs1/UserText.h"

#include <cstdint>
#include <cstring>

namespace Zalvoria::Gs1 {

// The texts that stand around one AI's data under the current settings, composed into
// one run whenever the settings they come from change, so that a request writes them
// as they are: the header, the AI's opening text and digits, its closing text and the
// separator before the data; the end tag and the trailer after it. The fourth digit of
// a measure or amount family comes from the data: the run holds a place for it, which
// each element fills in.
class ElementFrame {
public:
    // The longest opening and closing texts of an AI and the longest end tag.
    static constexpr int32_t kLongestAiTexts = 15;
    static constexpr int32_t kLongestEndTag = 10;
    static constexpr int32_t kCapacity
        = 3 * UserText::kMaxLength + kLongestAiTexts + Gs1AiCode::kTextCapacity + kLongestEndTag;

    // The pieces in the order they are written; `opening`, `closing` and `endTag` are
    // texts, and `ai` is the row whose AI is written, null when the style writes none.
    void compose(const UserText& header, const char* opening, const AiRow* ai, const char* closing,
        const UserText& separator, const char* endTag, const UserText& trailer);

    // The length of what stands before the data: the header when asked, the AI and
    // the separator.
    int32_t startLength(bool withHeader) const { return mStartEnd - (withHeader ? 0 : mHeaderEnd); }
    // Writes it at `at`, with the fourth digit of the AI found at `ai` for a family,
    // and returns where it ends.
    char* writeElementStart(char* at, bool withHeader, const char* ai) const
    {
        char* end = copy(at, withHeader ? 0 : mHeaderEnd, mStartEnd);
        // The place kept lies as far before the run's end as in the frame's text.
        if (mTakesFourthDigit)
            end[mFourthDigitAt - mStartEnd] = ai[3];
        return end;
    }
    // The length of what stands after the data and the FNC1 replacement: the end tag
    // and the trailer when asked.
    int32_t endLength(bool withTrailer) const { return (withTrailer ? mEnd : mEndTagEnd) - mStartEnd; }
    char* writeElementEnd(char* at, bool withTrailer) const
    {
        return copy(at, mStartEnd, withTrailer ? mEnd : mEndTagEnd);
    }
    // Whether a text of the frame holds a NUL, which would end the output as a text there.
    bool holdsNul() const { return mHoldsNul; }

private:
    // Copies the run's characters from `from` up to `to` at `at`; returns where they end.
    char* copy(char* at, int32_t from, int32_t to) const
    {
        // Most ends are empty: no trailer, no end tag.
        if (to > from)
            std::memcpy(at, mText + from, static_cast<size_t>(to - from));
        return at + (to - from);
    }
    void add(const char* bytes, int32_t length);
    void add(const char* text);

    char mText[kCapacity] = {};
    // Where the header ends, where a family's fourth digit goes, where the start and
    // the end tag end, and the whole run.
    int32_t mHeaderEnd = 0;
    int32_t mFourthDigitAt = 0;
    int32_t mStartEnd = 0;
    int32_t mEndTagEnd = 0;
    int32_t mEnd = 0;
    bool mTakesFourthDigit = false;
    bool mHoldsNul = false;
};

} // namespace Zalvoria::Gs1
