#pragma once

#include "gs1/Gs1ElementString.h"
#include "gs1/UserText.h"

#include <cstdint>

namespace Zalvoria::Gs1 {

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

    // The piece before the data: header (when mWriteHeader), the AI and the separator.
    // Returns the number of characters written at `output` (no NUL), or -1 when a part
    // does not fit in `capacity`; the parts that fitted stay written.
    int32_t writeElementStart(const Gs1ElementString& definition, char* output, int32_t capacity);
    // The piece after the data: the end tag and the trailer (when mWriteTrailer).
    int32_t writeElementEnd(const Gs1ElementString& definition, char* output, int32_t capacity);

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
    // Leaves the cursor where the piece ended; its length, or -1 when a part did not fit.
    int32_t endPiece(char* output, int32_t capacity, int32_t used, bool fits);
};

} // namespace Zalvoria::Gs1
