#pragma once

#include <cstdint>

namespace Zalvoria {

// The library's operations report 0 for success and 1 for failure; for a menu's
// doCommand 1 also means "not my command".
constexpr int32_t kSuccess = 0;
constexpr int32_t kFailure = 1;

// Lengths and lookups that find nothing.
constexpr int32_t kNone = -1;

} // namespace Zalvoria
