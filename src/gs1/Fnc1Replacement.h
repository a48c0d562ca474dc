#pragma once

#include "gs1/Gs1ElementString.h"
#include "gs1/UserText.h"

#include <cstdint>
#include <cstring>

namespace Zalvoria::Gs1 {

// What is written in place of the FNC1 (GS) that ends a field which is not the last of
// the output.
class Fnc1Replacement {
public:
    static constexpr int32_t kGs = 0;
    static constexpr int32_t kNothing = 1;
    static constexpr int32_t kText = 2;

    // The length of what is written: the GS, nothing, or the text; any other mode
    // writes nothing.
    int32_t replacementLength() const { return mMode == kGs ? 1 : mMode == kText ? mText.length() : 0; }
    // Writes it at `at`; returns where it ends.
    char* writeReplacement(char* at) const
    {
        if (mMode == kGs) {
            *at = kGroupSeparator;
            return at + 1;
        }
        if (mMode != kText)
            return at;
        std::memcpy(at, mText.text(), static_cast<size_t>(mText.length()));
        return at + mText.length();
    }

    UserText mText;
    int32_t mMode = kGs;
};

} // namespace Zalvoria::Gs1
