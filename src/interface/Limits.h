#pragma once

#include <cstdint>

// The library's limits that front ends word and check against. Every header of this
// folder stands alone: it includes only the standard library and its neighbours here.
namespace Zalvoria {

// The most bytes kept of a text the user enters: a prefix or suffix, an AI's header,
// separator or trailer text, the FNC1 replacement. Longer texts are cut to it.
constexpr int32_t kUserTextMaxLength = 30;

// The longest path the library accepts from a host.
constexpr int32_t kMaxPathLength = 255;

// The most bytes a settings file may have. The largest state the menus hold takes
// about 34 KB; anything much larger is no settings file, and a device or an endless
// pipe is refused once it has given this much.
constexpr int32_t kSettingsFileCapacity = 1 << 20;

// The most commands one command line executes.
constexpr int32_t kMaxCommandsPerLine = 100;

// The most bytes one byte sequence holds (a list or a text entered with K commands).
constexpr int32_t kByteSequenceCapacity = 100;

// The most symbology names one list of the affix menu takes.
constexpr int32_t kMaxSymbologiesPerList = 7;

} // namespace Zalvoria
