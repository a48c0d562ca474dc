#include "gs1/AiOutputFormat.h"

namespace Zalvoria::Gs1 {

namespace {

// The texts around the AI's digits, and after the data, by style.
struct StyleTexts {
    const char* opening;
    const char* closing;
    const char* endTag;
};

constexpr StyleTexts kStyleTexts[] = {
    {"", "", ""},
    {"", "", ""},
    {"(", ")", ""},
    {"<Element AI=\"", "\">", "</Element>"},
};

constexpr int32_t length(const char* text)
{
    int32_t count = 0;
    while (text[count] != '\0')
        ++count;
    return count;
}

constexpr bool fitsTheFrame()
{
    for (const StyleTexts& texts : kStyleTexts) {
        if (length(texts.opening) + length(texts.closing) > ElementFrame::kLongestAiTexts
            || length(texts.endTag) > ElementFrame::kLongestEndTag)
            return false;
    }
    return true;
}
static_assert(fitsTheFrame());

} // namespace

void AiOutputFormat::composeFrame(const AiRow& row, const OwnTexts& own, ElementFrame& frame) const
{
    // A style the table lacks writes no AI, as the style that writes none.
    const bool writesAi = mStyle >= AiStyle::Digits && mStyle <= AiStyle::XmlElement;
    const StyleTexts& texts = kStyleTexts[writesAi ? static_cast<int32_t>(mStyle) : 0];
    frame.compose(shownText(own, TextKind::Header), texts.opening, writesAi ? &row : nullptr, texts.closing,
        shownText(own, TextKind::Separator), texts.endTag, shownText(own, TextKind::Trailer));
}

UserText& AiOutputFormat::commonText(TextKind kind)
{
    switch (kind) {
    case TextKind::Header:
        return mCommonHeader;
    case TextKind::Separator:
        return mCommonSeparator;
    case TextKind::Trailer:
        break;
    }
    return mCommonTrailer;
}

const UserText& AiOutputFormat::commonText(TextKind kind) const
{
    return const_cast<AiOutputFormat*>(this)->commonText(kind);
}

} // namespace Zalvoria::Gs1
