#pragma once

#include "TextSetting.h"

#include "gs1/Gs1ElementString.h"

namespace Zalvoria::Tool {

// The texts that stand around each AI: the kind, the option that sets it, and its word.
struct AiTextKind {
    Gs1::TextKind kind;
    TextOption option;
    const char* what;
};

inline constexpr AiTextKind kAiTextKinds[] = {
    {Gs1::TextKind::Header, TextOption::Header, "header"},
    {Gs1::TextKind::Separator, TextOption::Separator, "separator"},
    {Gs1::TextKind::Trailer, TextOption::Trailer, "trailer"},
};

} // namespace Zalvoria::Tool
