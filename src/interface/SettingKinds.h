#pragma once

#include <cstdint>

namespace Zalvoria {

// The three texts that stand around each AI's data in GS1 output.
enum class TextKind : int32_t { Header, Separator, Trailer };
constexpr int32_t kTextKindCount = 3;

// The two affixes of a symbology's data.
enum class AffixKind : int32_t { Prefix = 0, Suffix = 1 };

} // namespace Zalvoria
