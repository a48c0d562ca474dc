#pragma once

#include <string_view>

namespace Zalvoria::Tool {

// Whether the text is one or more decimal digits, as AIs and command values are typed.
inline bool allDigits(std::string_view text)
{
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return !text.empty();
}

} // namespace Zalvoria::Tool
