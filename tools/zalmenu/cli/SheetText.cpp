#include "SheetText.h"

#include <algorithm>
#include <charconv>

namespace Zalvoria::Tool {

std::string escapedForMarkup(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of the UTF-8 sequence a byte begins and the bits of it that it holds; 0
// for a byte that begins none.
int sequenceLength(unsigned char lead, char32_t& bits)
{
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        bits = lead & 0x1Fu;
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        bits = lead & 0x0Fu;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        bits = lead & 0x07u;
        return 4;
    }
    return 0;
}

// The smallest character a sequence of each length may hold: longer forms are not
// UTF-8.
constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};

bool drawable(char32_t character)
{
    const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return !control && !surrogate && character <= 0x10FFFF;
}

} // namespace

std::u32string charactersOf(std::string_view utf8)
{
    std::u32string characters;
    for (size_t at = 0; at < utf8.size();) {
        char32_t character = 0;
        const int length = sequenceLength(static_cast<unsigned char>(utf8[at]), character);
        int taken = length == 0 ? 1 : 0;
        if (length > 0 && at + static_cast<size_t>(length) <= utf8.size()) {
            taken = 1;
            while (taken < length
                && (static_cast<unsigned char>(utf8[at + static_cast<size_t>(taken)]) & 0xC0u) == 0x80u)
                character = (character << 6)
                    | (static_cast<unsigned char>(utf8[at + static_cast<size_t>(taken++)]) & 0x3Fu);
        }
        const bool whole = length > 0 && taken == length && character >= kSmallest[length];
        characters.push_back(whole && drawable(character) ? character : kReplacement);
        at += whole ? static_cast<size_t>(length) : std::max(taken, 1);
    }
    return characters;
}

std::string utf8Of(std::u32string_view characters)
{
    std::string utf8;
    for (const char32_t c : characters) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (c >> 18));
            utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

std::string svgNumber(float value)
{
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

} // namespace Zalvoria::Tool
