#pragma once

#include <cstdint>

namespace Zalvoria::Menu {

// Builds and finds the elements of the settings file. The file is not parsed as XML:
// every element is written in one fixed form, `<NAME cm="CM">content</NAME>` (or
// `<NAME>content</NAME>` without an attribute), and found again by searching a line
// for that exact start tag.
class SettingsElement {
public:
    // The work buffer: a tag being searched for, or the content being written or read.
    static constexpr int32_t kTextCapacity = 101;

    // The characters of `<NAME cm="CM">content</NAME>` for a name, an attribute value
    // and a content of these lengths.
    static constexpr int32_t writtenLength(int32_t nameLength, int32_t cmLength, int32_t contentLength)
    {
        constexpr int32_t kStartTagMarks = sizeof "< cm=\"\">" - 1;
        constexpr int32_t kEndTagMarks = sizeof "</>" - 1;
        return kStartTagMarks + nameLength + cmLength + contentLength + kEndTagMarks + nameLength;
    }

    explicit SettingsElement(const char* name, const char* cm = nullptr);

    // The content that appendElement writes; kFailure when it exceeds the work buffer.
    int32_t setText(const char* content);
    const char* text() const { return mText; }
    char* textBuffer() { return mText; }

    int32_t buildStartTag(char* buffer, int32_t capacity) const;
    int32_t appendEndTag(char* line, int32_t capacity) const;
    // Appends start tag, the work buffer's text and end tag, or nothing when they
    // do not all fit.
    int32_t appendElement(char* line, int32_t capacity) const { return appendElement(mText, line, capacity); }
    // The same with a content of any length, for contents that outgrow the work buffer.
    int32_t appendElement(const char* content, char* line, int32_t capacity) const;

    // Copies the content of the first element in `line` whose start tag is exactly ours.
    int32_t elementContent(char* output, int32_t capacity, const char* line);
    // The places, overlapping ones included, at which the work buffer's text occurs.
    int32_t countOccurrences(const char* line) const;
    // The number of our end tags in `line`.
    int32_t countElements(const char* line);
    // The `cm` value of the n-th start tag of our name (from 0).
    int32_t nthCmValue(char* output, int32_t capacity, int32_t n, const char* line) const;
    // The content of the n-th element of our name: from the n-th start tag to the
    // n-th end tag.
    int32_t nthContent(char* output, int32_t capacity, int32_t n, const char* line) const;

private:
    struct Span {
        const char* begin = nullptr; // the '<'
        const char* end = nullptr; // the '>'
    };
    int32_t buildEndTag(char* buffer, int32_t capacity) const;
    Span nthStartTag(int32_t n, const char* line) const;
    const char* nthEndTag(int32_t n, const char* line) const;

    const char* mName;
    const char* mCm;
    char mText[kTextCapacity] = {};
};

} // namespace Zalvoria::Menu
