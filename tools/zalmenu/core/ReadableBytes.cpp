#include "ReadableBytes.h"

#include "Messages.h"

#include "CommandWords.h"

#include <cstddef>
#include <cstdint>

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
constexpr char kDeleteName[] = "DEL";

bool isNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The length of the name in "<name>" at the start of `text` (which begins with '<'),
// or 0 when the text does not begin with such a piece.
size_t nameLength(std::string_view text)
{
    size_t end = 1;
    while (end < text.size() && isNameCharacter(text[end]))
        ++end;
    return end > 1 && end < text.size() && text[end] == '>' ? end - 1 : 0;
}

// Bytes that the notation does not write as themselves.
bool needsNotation(unsigned char byte)
{
    return byte < 32 || byte >= kDelete || byte == '<' || byte == '\\';
}

void appendNotation(std::string_view bytes, size_t i, std::string& out)
{
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 32) {
        out += '<';
        out += kControlNames[byte];
        out += '>';
    } else if (byte == kDelete) {
        out += "<DEL>";
    } else if (byte > kDelete) {
        char hex[2];
        writeHexByte(byte, hex);
        out += "<0x";
        out.append(hex, 2);
        out += '>';
    } else if (byte == '\\') {
        out += "\\\\";
    } else if (nameLength(bytes.substr(i)) > 0) {
        out += "\\<";
    } else {
        out += '<';
    }
}

// The byte of two hexadecimal digits, or -1.
int hexByte(std::string_view digits)
{
    return digits.size() == 2 ? parseHexPair(digits.data()) : -1;
}

bool sameLetters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char upper = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 'a' + 'A') : a[i];
        if (upper != b[i])
            return false;
    }
    return true;
}

// The byte a name stands for ("STX", "DEL", "0x1D"), or -1.
int namedByte(std::string_view name)
{
    for (size_t code = 0; code < std::size(kControlNames); ++code) {
        if (sameLetters(name, kControlNames[code]))
            return static_cast<int>(code);
    }
    if (sameLetters(name, kDeleteName))
        return kDelete;
    if (name.size() == 4 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X'))
        return hexByte(name.substr(2));
    return -1;
}

// Reads the escape at the start of `text` (which begins with a backslash) into
// `bytes`; how many characters it took, or 0 with `why` set.
size_t readEscape(std::string_view text, std::string& bytes, std::string& why)
{
    const char next = text.size() > 1 ? text[1] : '\0';
    if (next == '\\' || next == '<') {
        bytes += next;
        return 2;
    }
    if (next != 'x') {
        why = say(Message::NotationBadEscape, {text.substr(1, 1)});
        return 0;
    }
    const int byte = hexByte(text.substr(2, 2));
    if (byte < 0) {
        why = say(Message::NotationShortHex, {text.substr(2, 2)});
        return 0;
    }
    bytes += static_cast<char>(static_cast<uint8_t>(byte));
    return 4;
}

} // namespace

void appendReadable(std::string_view bytes, std::string& out)
{
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (!needsNotation(static_cast<unsigned char>(bytes[i])))
            continue;
        out.append(bytes, start, i - start);
        appendNotation(bytes, i, out);
        start = i + 1;
    }
    out.append(bytes, start, bytes.size() - start);
}

std::string readable(std::string_view bytes)
{
    std::string out;
    appendReadable(bytes, out);
    return out;
}

Outcome parseReadable(std::string_view text, std::string& bytes)
{
    bytes.clear();
    for (size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (rest[0] == '\\') {
            std::string why;
            const size_t taken = readEscape(rest, bytes, why);
            if (taken == 0)
                return Outcome::failure(why);
            i += taken;
            continue;
        }
        const size_t name = rest[0] == '<' ? nameLength(rest) : 0;
        if (name == 0) {
            bytes += rest[0];
            ++i;
            continue;
        }
        const int byte = namedByte(rest.substr(1, name));
        if (byte < 0)
            return Outcome::failure(say(Message::NotationUnknownName, {rest.substr(1, name)}));
        bytes += static_cast<char>(static_cast<uint8_t>(byte));
        i += name + 2;
    }
    return {};
}

} // namespace Zalvoria::Tool
