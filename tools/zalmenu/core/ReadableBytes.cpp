#include "ReadableBytes.h"

#include <algorithm>

namespace Zalvoria::Tool {

namespace {

// The ASCII names of the control characters 0 to 31.
constexpr const char* kControlNames[32] = {
    "NUL",
    "SOH",
    "STX",
    "ETX",
    "EOT",
    "ENQ",
    "ACK",
    "BEL",
    "BS",
    "HT",
    "LF",
    "VT",
    "FF",
    "CR",
    "SO",
    "SI",
    "DLE",
    "DC1",
    "DC2",
    "DC3",
    "DC4",
    "NAK",
    "SYN",
    "ETB",
    "CAN",
    "EM",
    "SUB",
    "ESC",
    "FS",
    "GS",
    "RS",
    "US",
};

constexpr unsigned char kDelete = 127;

} // namespace

void appendReadable(std::string_view bytes, std::string& out)
{
    constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32) {
            out += '<';
            out += kControlNames[byte];
            out += '>';
        } else if (byte == kDelete) {
            out += "<DEL>";
        } else if (byte > kDelete) {
            out += "<0x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
            out += '>';
        } else {
            out += c;
        }
    }
}

std::string readable(std::string_view bytes)
{
    std::string out;
    appendReadable(bytes, out);
    return out;
}

std::string withGroupSeparators(std::string_view data, char standIn)
{
    std::string out(data);
    std::replace(out.begin(), out.end(), standIn, kGroupSeparator);
    return out;
}

} // namespace Zalvoria::Tool
