#pragma once

#include "gs1/Gs1ElementString.h"
#include "gs1/UserText.h"

#include <cstdint>
#include <cstring>

namespace Zalvoria::Gs1 {

// What stands for FNC1 after a field that it ends, numbered as the GS1 menu's FNCENA
// numbers it: nothing, the GS character, or the user's FNC1 text.
enum class Fnc1Mode : int32_t { Nothing = 0, Gs = 1, Text = 2 };

// What is written in place of the FNC1 (GS) that ends a field which is not the last of
// the output.
class Fnc1Replacement {
public:
    // The length of what is written: the GS, nothing, or the text; any other mode
    // writes nothing.
    int32_t replacementLength() const
    {
        return mMode == Fnc1Mode::Gs ? 1 : mMode == Fnc1Mode::Text ? mText.length() : 0;
    }
    // Writes it at `at`; returns where it ends.
    char* writeReplacement(char* at) const
    {
        if (mMode == Fnc1Mode::Gs) {
            *at = kGroupSeparator;
            return at + 1;
        }
        if (mMode != Fnc1Mode::Text)
            return at;
        std::memcpy(at, mText.text(), static_cast<size_t>(mText.length()));
        return at + mText.length();
    }

    UserText mText;
    Fnc1Mode mMode = Fnc1Mode::Gs;
};

} // namespace Zalvoria::Gs1
