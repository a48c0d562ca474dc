#pragma once

#include "interface/Limits.h"

#include <cstdint>

namespace Zalvoria::Gs1 {

// A text the user enters for GS1 output (a header, separator or trailer, the FNC1
// replacement): at most 30 bytes of any value, NULs included, kept with its length.
// A longer text is cut to 30 without an error.
class UserText {
public:
    static constexpr int32_t kMaxLength = kUserTextMaxLength;

    // Keeps the first `length` bytes (cut to 30); an absent text or a negative length
    // keeps nothing.
    void set(const char* text, int32_t length);
    void clear();

    int32_t length() const { return mLength; }
    bool isEmpty() const { return mLength == 0; }
    const char* text() const { return mText; }
    // Whether a NUL is among its bytes, which would end the output as a text there.
    bool holdsNul() const { return mHoldsNul; }

    // Returns the length; copies the text and a NUL only when the length is less than
    // the capacity.
    int32_t copyTo(char* buffer, int32_t capacity) const;

private:
    char mText[kMaxLength + 1] = {};
    int32_t mLength = 0;
    bool mHoldsNul = false;
};

} // namespace Zalvoria::Gs1
