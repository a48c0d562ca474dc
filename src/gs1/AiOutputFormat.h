#pragma once

#include "gs1/ElementFrame.h"
#include "gs1/Gs1ElementString.h"
#include "gs1/UserText.h"

#include <cstdint>

namespace Zalvoria::Gs1 {

// How each AI itself is written, numbered as the GS1 menu's AIENA numbers it: not at
// all, its digits alone, "(01)", or <Element AI="01">...</Element>.
enum class AiStyle : int32_t { NotWritten = 0, Digits = 1, Parentheses = 2, XmlElement = 3 };

// How each AI is written around its data: the AI's style and the texts common to every
// AI. An element is written as header, AI (in its style), separator, then the data and
// the FNC1 replacement, then end tag and trailer; the settings compose the constant
// texts of each definition's elements into its ElementFrame.
class AiOutputFormat {
public:
    // Composes the texts of the definition's elements in this style, with the texts
    // shown for it.
    void composeFrame(const Gs1ElementString& definition, ElementFrame& frame) const;

    // A common text, when not empty, stands for the AI's own text of its kind.
    UserText& commonText(TextKind kind);
    const UserText& commonText(TextKind kind) const;
    // The text written for an AI: the common one, or the AI's own while that is empty.
    const UserText& shownText(const Gs1ElementString& definition, TextKind kind) const
    {
        const UserText& common = commonText(kind);
        return common.isEmpty() ? definition.text(kind) : common;
    }

    AiStyle mStyle = AiStyle::Digits;
    UserText mCommonHeader;
    UserText mCommonSeparator;
    UserText mCommonTrailer;
};

} // namespace Zalvoria::Gs1
