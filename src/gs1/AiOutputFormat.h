#pragma once

#include "gs1/AiTable.h"
#include "gs1/ElementFrame.h"
#include "gs1/UserText.h"
#include "interface/SettingKinds.h"

#include <cstdint>

namespace Zalvoria::Gs1 {

using Zalvoria::kTextKindCount;
using Zalvoria::TextKind;

// How each AI itself is written, numbered as the GS1 menu's AIENA numbers it: not at
// all, its digits alone, "(01)", or <Element AI="01">...</Element>.
enum class AiStyle : int32_t { NotWritten = 0, Digits = 1, Parentheses = 2, XmlElement = 3 };

// How each AI is written around its data: the AI's style and the texts common to every
// AI. An element is written as header, AI (in its style), separator, then the data and
// the FNC1 replacement, then end tag and trailer; the settings compose the constant
// texts of each AI's elements into its ElementFrame.
class AiOutputFormat {
public:
    // An AI's own header, separator and trailer, by TextKind.
    using OwnTexts = UserText[kTextKindCount];

    // Composes the texts of the elements of the row's AI in this style, with the texts
    // shown for it.
    void composeFrame(const AiRow& row, const OwnTexts& own, ElementFrame& frame) const;

    // A common text, when not empty, stands for the AI's own text of its kind.
    UserText& commonText(TextKind kind);
    const UserText& commonText(TextKind kind) const;
    // The text written for an AI: the common one, or the AI's own while that is empty.
    const UserText& shownText(const OwnTexts& own, TextKind kind) const
    {
        const UserText& common = commonText(kind);
        return common.isEmpty() ? own[static_cast<int32_t>(kind)] : common;
    }

    AiStyle mStyle = AiStyle::Digits;
    UserText mCommonHeader;
    UserText mCommonSeparator;
    UserText mCommonTrailer;
};

} // namespace Zalvoria::Gs1
