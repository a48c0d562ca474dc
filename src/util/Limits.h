#pragma once

#include <cstdint>

namespace Zalvoria {

// The most bytes kept of a text the user enters: a prefix or suffix, an AI's header,
// separator or trailer text, the FNC1 replacement. Longer texts are cut to it.
constexpr int32_t kUserTextMaxLength = 30;

} // namespace Zalvoria
