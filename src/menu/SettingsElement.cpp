#include "menu/SettingsElement.h"

#include "interface/Result.h"
#include "util/StringUtil.h"

#include <cstring>

namespace Zalvoria::Menu {

namespace {

// The first occurrence of `needle` in [begin, end); null when there is none.
const char* findBetween(const char* begin, const char* end, const char* needle)
{
    // The range is bounded by `end` and not by a NUL, so a match must fit wholly before `end`.
    // This keeps a search inside one tag from running on into the rest of the line.
    const auto length = static_cast<size_t>(StringUtil::Length(needle));
    for (const char* p = begin; p + length <= end; ++p) {
        if (std::memcmp(p, needle, length) == 0)
            return p;
    }
    return nullptr;
}

// Copies [begin, end) and a NUL into the output.
int32_t copySpan(const char* begin, const char* end, char* output, int32_t capacity)
{
    return StringUtil::Copy(begin, static_cast<int32_t>(end - begin), output, capacity);
}

} // namespace

SettingsElement::SettingsElement(const char* name, const char* cm)
    : mName(name)
    , mCm(cm)
{
}

int32_t SettingsElement::setText(const char* content)
{
    return StringUtil::CopyAll(content, mText, kTextCapacity);
}

int32_t SettingsElement::buildStartTag(char* buffer, int32_t capacity) const
{
    if (!buffer || capacity <= 0 || !mName)
        return kFailure;
    // Append adds after the text already present, so the buffer must start out empty.
    buffer[0] = '\0';
    // The && chain stops at the first piece that does not fit. With the name KK and the attribute
    // value A it gives `<KK cm="A">`; a null mCm leaves the attribute out and gives `<KK>`.
    const bool built = StringUtil::Append("<", buffer, capacity) == kSuccess
        && StringUtil::Append(mName, buffer, capacity) == kSuccess
        && (!mCm
            || (StringUtil::Append(" cm=\"", buffer, capacity) == kSuccess
                && StringUtil::Append(mCm, buffer, capacity) == kSuccess
                && StringUtil::Append("\"", buffer, capacity) == kSuccess))
        && StringUtil::Append(">", buffer, capacity) == kSuccess;
    return built ? kSuccess : kFailure;
}

int32_t SettingsElement::buildEndTag(char* buffer, int32_t capacity) const
{
    if (!buffer || capacity <= 0 || !mName)
        return kFailure;
    buffer[0] = '\0';
    const bool built = StringUtil::Append("</", buffer, capacity) == kSuccess
        && StringUtil::Append(mName, buffer, capacity) == kSuccess
        && StringUtil::Append(">", buffer, capacity) == kSuccess;
    return built ? kSuccess : kFailure;
}

int32_t SettingsElement::appendEndTag(char* line, int32_t capacity) const
{
    char tag[kTextCapacity];
    if (buildEndTag(tag, kTextCapacity) != kSuccess)
        return kFailure;
    return StringUtil::Append(tag, line, capacity);
}

int32_t SettingsElement::appendElement(const char* content, char* line, int32_t capacity) const
{
    // The tags get buffers of their own because `content` may be mText itself, as in the
    // two-argument overload; building a tag there would destroy the content before it is copied.
    char startTag[kTextCapacity];
    char endTag[kTextCapacity];
    if (!line || !content || buildStartTag(startTag, kTextCapacity) != kSuccess
        || buildEndTag(endTag, kTextCapacity) != kSuccess)
        return kFailure;
    // Looks for the line's NUL within its capacity only, so an unterminated line is refused. A
    // negative capacity counts as 0, since the cast would otherwise turn it into a huge size.
    const void* nul = std::memchr(line, '\0', static_cast<size_t>(capacity > 0 ? capacity : 0));
    if (!nul)
        return kFailure;
    const int64_t used = static_cast<const char*>(nul) - line;
    // Everything is measured before anything is appended, which is what makes the append all or
    // nothing. `<KK>5</KK>` needs 4 + 1 + 5 = 10 characters, so an empty line must have a capacity
    // of at least 11: the test is >= because the NUL takes a place too.
    const int64_t needed
        = used + StringUtil::Length(startTag) + StringUtil::Length(content) + StringUtil::Length(endTag);
    if (needed >= capacity)
        return kFailure;
    StringUtil::Append(startTag, line, capacity);
    StringUtil::Append(content, line, capacity);
    StringUtil::Append(endTag, line, capacity);
    return kSuccess;
}

int32_t SettingsElement::elementContent(char* output, int32_t capacity, const char* line)
{
    // mText holds first the start tag and then the end tag. The content is copied from `line` at
    // the end, so `output` may be this object's own textBuffer().
    if (!line || buildStartTag(mText, kTextCapacity) != kSuccess)
        return kFailure;
    const char* start = std::strstr(line, mText);
    if (!start)
        return kFailure;
    const char* content = start + StringUtil::Length(mText);
    if (buildEndTag(mText, kTextCapacity) != kSuccess)
        return kFailure;
    // The search begins behind the start tag, so an end tag earlier in the line is not taken.
    const char* end = std::strstr(content, mText);
    if (!end)
        return kFailure;
    return copySpan(content, end, output, capacity);
}

int32_t SettingsElement::countOccurrences(const char* line) const
{
    // An empty text counts as 0 occurrences. strstr finds an empty string everywhere, so the loop
    // would otherwise step past the end of the line.
    const int32_t length = StringUtil::Length(mText);
    if (!line || length == 0)
        return 0;
    int32_t count = 0;
    for (const char* p = std::strstr(line, mText); p; p = std::strstr(p + 1, mText))
        ++count;
    return count;
}

int32_t SettingsElement::countElements(const char* line)
{
    if (buildEndTag(mText, kTextCapacity) != kSuccess)
        return 0;
    return countOccurrences(line);
}

SettingsElement::Span SettingsElement::nthStartTag(int32_t n, const char* line) const
{
    // The opening stops before any attribute or '>', so start tags are found whatever their `cm`
    // value, unlike in elementContent, which needs the whole tag to match.
    char opening[kTextCapacity] = "<";
    if (!line || n < 0 || StringUtil::Append(mName, opening, kTextCapacity) != kSuccess)
        return {};
    // A name that merely begins with ours ("<KKX") is found as well.
    const char* from = line;
    for (int32_t i = 0;; ++i) {
        const char* begin = std::strstr(from, opening);
        // An opening without a '>' after it ends the search, and the empty Span tells callers that
        // there is no such tag.
        const char* end = begin ? std::strchr(begin, '>') : nullptr;
        if (!end)
            return {};
        if (i == n)
            return {begin, end};
        from = end + 1;
    }
}

const char* SettingsElement::nthEndTag(int32_t n, const char* line) const
{
    char tag[kTextCapacity];
    if (!line || n < 0 || buildEndTag(tag, kTextCapacity) != kSuccess)
        return nullptr;
    const char* found = std::strstr(line, tag);
    for (int32_t i = 0; found && i < n; ++i)
        found = std::strstr(found + 1, tag);
    return found;
}

int32_t SettingsElement::nthCmValue(char* output, int32_t capacity, int32_t n, const char* line) const
{
    const Span tag = nthStartTag(n, line);
    if (!tag.begin)
        return kFailure;
    const char* attribute = findBetween(tag.begin, tag.end, "cm=\"");
    if (!attribute)
        return kFailure;
    // Skips the four characters of `cm="`. Both searches stop at the tag's '>', so a tag without
    // the attribute fails instead of picking up the value of a later element.
    const char* value = attribute + 4;
    const char* quote = findBetween(value, tag.end, "\"");
    if (!quote)
        return kFailure;
    return copySpan(value, quote, output, capacity);
}

int32_t SettingsElement::nthContent(char* output, int32_t capacity, int32_t n, const char* line) const
{
    const Span tag = nthStartTag(n, line);
    if (!tag.begin)
        return kFailure;
    // Start and end tags are counted separately and paired by number alone. An end tag that lies
    // before the content means that the two do not belong together, and copying would get a
    // negative length.
    const char* endTag = nthEndTag(n, line);
    const char* content = tag.end + 1;
    if (!endTag || endTag < content)
        return kFailure;
    return copySpan(content, endTag, output, capacity);
}

} // namespace Zalvoria::Menu
