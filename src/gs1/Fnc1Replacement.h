#pragma once

#include "gs1/Gs1ElementString.h"
#include "gs1/UserText.h"
#include "util/ComposedText.h"

#include <cstdint>

namespace Zalvoria::Gs1 {

// What is written in place of the FNC1 (GS) that ends a variable-length field which
// is not the last of the output.
class Fnc1Replacement {
public:
    static constexpr int32_t kGs = 0;
    static constexpr int32_t kNothing = 1;
    static constexpr int32_t kText = 2;

    // Writes the replacement at `output` (no NUL); returns the number of characters
    // written, or -1 (writing nothing) when they do not fit in `capacity`.
    int32_t writeReplacement(char* output, int32_t capacity) const;
    // The same composed at `out`, which has room for kRoom bytes; returns its length.
    int32_t composeReplacement(char* out) const
    {
        if (mMode == kGs) {
            out[0] = kGroupSeparator;
            return 1;
        }
        return mMode == kText ? static_cast<int32_t>(appendPadded(out, mText.text(), mText.length()) - out) : 0;
    }
    // Whether the replacement written is a text holding a NUL.
    bool holdsNul() const { return mMode == kText && mText.holdsNul(); }

    static constexpr int32_t kMaxLength = UserText::kMaxLength;
    static constexpr int32_t kRoom = kMaxLength + kPaddedLength;

    UserText mText;
    // kGs, kNothing or kText; any other mode writes nothing.
    int32_t mMode = kGs;
};

} // namespace Zalvoria::Gs1
