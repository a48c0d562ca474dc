#pragma once

#include <string>

namespace Zalvoria::Testing {

// The byte entry of `bytes` as a reader takes it: "K", two hexadecimal digits per
// byte, "K", then ";MNUSAV" to commit it. entry("ALL") is "K414C4CK;MNUSAV".
inline std::string entry(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "K";
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text + "K;MNUSAV";
}

} // namespace Zalvoria::Testing
