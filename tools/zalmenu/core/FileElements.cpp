#include "FileElements.h"

#include <cctype>
#include <cstdint>
#include <limits>

namespace Zalvoria::Tool {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The value of a cm attribute in a start tag, with blanks around '=' and either quote.
bool cmOf(std::string_view tag, std::string& cm)
{
    for (size_t at = tag.find("cm"); at != std::string_view::npos; at = tag.find("cm", at + 1)) {
        size_t i = at + 2;
        while (i < tag.size() && isBlank(tag[i]))
            ++i;
        if (i >= tag.size() || tag[i] != '=')
            continue;
        ++i;
        while (i < tag.size() && isBlank(tag[i]))
            ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\''))
            continue;
        const size_t close = tag.find(tag[i], i + 1);
        if (close == std::string_view::npos)
            continue;
        cm = std::string(tag.substr(i + 1, close - i - 1));
        return true;
    }
    return false;
}

} // namespace

std::string exactStartTag(std::string_view name, std::string_view cm)
{
    return "<" + std::string(name) + " cm=\"" + std::string(cm) + "\">";
}

std::string endTag(std::string_view name)
{
    return "</" + std::string(name) + ">";
}

std::vector<WrittenElement> elementsOf(std::string_view line)
{
    std::vector<WrittenElement> elements;
    for (size_t at = line.find('<'); at != std::string_view::npos; at = line.find('<', at + 1)) {
        // An element's name begins with a letter or digit; end tags, the declaration and
        // comments are none, nor is a '<' among other characters.
        const auto next = static_cast<unsigned char>(at + 1 < line.size() ? line[at + 1] : '\0');
        if (!std::isalnum(next))
            continue;
        const size_t close = line.find('>', at);
        if (close == std::string_view::npos)
            break;
        WrittenElement element;
        element.at = at;
        element.tag = std::string(line.substr(at, close - at + 1));
        size_t nameEnd = at + 1;
        while (nameEnd < close && !isBlank(line[nameEnd]) && line[nameEnd] != '/')
            ++nameEnd;
        element.name = std::string(line.substr(at + 1, nameEnd - at - 1));
        element.hasCm = cmOf(element.tag, element.cm);
        element.selfClosing = line[close - 1] == '/';
        if (!element.selfClosing) {
            const size_t end = line.find(endTag(element.name), close + 1);
            element.hasEnd = end != std::string_view::npos;
            if (element.hasEnd)
                element.content = std::string(line.substr(close + 1, end - close - 1));
        }
        elements.push_back(std::move(element));
    }
    return elements;
}

NumberReading readNumber(std::string_view content)
{
    if (allDigits(content)) {
        uint64_t value = 0;
        for (const char c : content) {
            value = value * 10 + static_cast<uint64_t>(c - '0');
            if (value > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                return {NumberForm::TooLarge, {}};
        }
        return {NumberForm::Digits, std::string(content)};
    }
    const std::string_view inner = trimmed(content);
    if (inner.size() != content.size() && allDigits(inner))
        return {NumberForm::Spaced, std::string(inner)};
    if (!inner.empty() && (inner.front() == '+' || inner.front() == '-') && allDigits(inner.substr(1)))
        return {NumberForm::Signed, inner.front() == '+' ? std::string(inner.substr(1)) : std::string()};
    return {NumberForm::NotDigits, {}};
}

HexReading readHex(std::string_view content)
{
    HexReading reading;
    reading.oddDigit = content.size() % 2 != 0;
    reading.bytes = content.size() / 2;
    for (size_t i = 0; i + 1 < content.size(); i += 2) {
        if (hexValue(content[i]) < 0 || hexValue(content[i + 1]) < 0) {
            reading.badPair = std::string(content.substr(i, 2));
            break;
        }
    }
    return reading;
}

std::string bytesOfHex(std::string_view content)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < content.size(); i += 2) {
        const int high = hexValue(content[i]);
        const int low = hexValue(content[i + 1]);
        if (high >= 0 && low >= 0)
            bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

} // namespace Zalvoria::Tool
