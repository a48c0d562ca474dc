#pragma once

#include "TextSetting.h"

#include "SettingKinds.h"

namespace Zalvoria::Tool {

// The texts that stand around each AI: the kind, the option that sets it, and its word.
struct AiTextKind {
    TextKind kind;
    TextOption option;
    const char* what;
};

inline constexpr AiTextKind kAiTextKinds[] = {
    {TextKind::Header, TextOption::Header, "header"},
    {TextKind::Separator, TextOption::Separator, "separator"},
    {TextKind::Trailer, TextOption::Trailer, "trailer"},
};

} // namespace Zalvoria::Tool
