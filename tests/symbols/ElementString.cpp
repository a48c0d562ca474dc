#include "ElementString.h"

#include <cctype>

namespace Zalvoria::Testing {
namespace {

constexpr char kGs = '\x1d';

bool allDigits(const std::string& text)
{
    if (text.empty())
        return false;
    for (unsigned char c : text) {
        if (!std::isdigit(c))
            return false;
    }
    return true;
}

// GS1 predefines the length of the element strings whose AIs begin with these two
// digits; only after them may the next AI follow without FNC1.
bool hasPredefinedLength(const std::string& ai)
{
    const int prefix = (ai[0] - '0') * 10 + (ai[1] - '0');
    return prefix <= 4 || (prefix >= 11 && prefix <= 20) || (prefix >= 31 && prefix <= 36) || prefix == 41;
}

} // namespace

ElementString ElementString::fromBracketed(const std::string& text)
{
    constexpr char open = '[';
    constexpr char close = ']';
    ElementString result;
    size_t at = 0;
    while (at < text.size()) {
        const size_t aiEnd = text.find(close, at);
        if (text[at] != open || aiEnd == std::string::npos)
            return {};
        Element element;
        element.ai = text.substr(at + 1, aiEnd - at - 1);
        // Data fields hold no opening bracket: the next one starts the next AI.
        const size_t next = text.find(open, aiEnd);
        element.data
            = text.substr(aiEnd + 1, next == std::string::npos ? std::string::npos : next - aiEnd - 1);
        if (element.ai.size() < 2 || element.ai.size() > 4 || !allDigits(element.ai) || element.data.empty())
            return {};
        result.mElements.push_back(element);
        at = next == std::string::npos ? text.size() : next;
    }
    return result;
}

bool ElementString::endsWithGs(size_t index) const
{
    return index + 1 < mElements.size() && !hasPredefinedLength(mElements[index].ai);
}

std::string ElementString::transmitted() const
{
    std::string text;
    for (size_t i = 0; i < mElements.size(); ++i) {
        text += mElements[i].ai + mElements[i].data;
        if (endsWithGs(i))
            text += kGs;
    }
    return text;
}

std::string ElementString::written(const AiStyle& style) const
{
    std::string text;
    for (size_t i = 0; i < mElements.size(); ++i) {
        text += style.open;
        if (style.aiWritten)
            text += mElements[i].ai;
        text += style.close;
        text += mElements[i].data;
        if (endsWithGs(i))
            text += kGs;
        text += style.end;
    }
    return text;
}

} // namespace Zalvoria::Testing
