#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Zalvoria::Tool {

// Command lines that enter byte texts as a reader's menu sheet does: each byte
// sequence as one K entry of hexadecimal digits, saved by MNUSAV.
class CommandLineComposer {
public:
    // "K4142K" for the bytes "AB".
    static std::string byteEntry(std::string_view bytes);
    // The command, then each sequence entered and saved:
    // "PREBK2;K475331K;MNUSAV;K02K;MNUSAV" for PREBK2 with "GS1" and <STX>.
    static std::string withSequences(
        std::string_view command, std::initializer_list<std::string_view> sequences);
};

} // namespace Zalvoria::Tool
