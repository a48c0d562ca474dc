#pragma once

#if defined(_WIN32)

#include <string>

namespace Zalvoria::Tool {

// The tool keeps every text in UTF-8; Windows names files and passes arguments in
// UTF-16, which reaches every character, where the narrow functions reach only the
// ANSI code page's.
std::wstring utf16Of(const std::string& utf8);
std::string utf8Of(const std::wstring& utf16);

} // namespace Zalvoria::Tool

#endif
