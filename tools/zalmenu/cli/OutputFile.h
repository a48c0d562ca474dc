#pragma once

#include "Outcome.h"

#include <string>
#include <string_view>

namespace Zalvoria::Tool {

// Writes a file whole or not at all: the bytes go to a fresh file beside the target,
// which replaces the target only once they are all on the disk. A write that fails
// leaves the old file, or none, and no temporary file behind.
class OutputFile {
public:
    static Outcome write(const std::string& path, std::string_view bytes);
    // The end of the file's name from its last dot, in lower case: ".png"; empty for
    // a name without one.
    static std::string extensionOf(const std::string& path);
};

} // namespace Zalvoria::Tool
