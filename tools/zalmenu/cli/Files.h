#pragma once

#include "Outcome.h"

#include <string>
#include <string_view>

namespace Zalvoria::Tool {

// The end of the file's name from its last dot, in lower case: ".png"; empty for a name
// without one.
std::string extensionOf(const std::string& path);

// Writes a file whole or not at all, as the library writes a settings file: a write
// that fails leaves the old file, or none, and no temporary file behind.
Outcome writeWhole(const std::string& path, std::string_view bytes);

} // namespace Zalvoria::Tool
