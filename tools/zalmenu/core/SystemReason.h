#pragma once

#include <cstdint>
#include <string>

namespace Zalvoria::Tool {

// What the library's file calls record as the system's reason for a failure: errno,
// or GetLastError on Windows.

// The system's own words for the code.
std::string systemReason(int32_t code);
// Whether the code says that the file, or a directory on its path, does not exist.
bool meansNotFound(int32_t code);
// Whether the path names a directory.
bool isDirectory(const std::string& path);
// Why a path that names nothing here was probably meant for another system: a
// Windows path ("C:\\Users\\...", "\\\\server\\share") given on Linux; empty when it
// names something or looks like a path of this system.
std::string foreignPathReason(const std::string& path);

} // namespace Zalvoria::Tool
