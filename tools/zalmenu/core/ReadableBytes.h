#pragma once

#include <string>
#include <string_view>

namespace Zalvoria::Tool {

// The character of code 29 that stands for FNC1 in a reader's data.
constexpr char kGroupSeparator = '\x1d';

// Bytes as a person can read them on a terminal: printable ASCII as it is, control
// characters by their names ("<GS>", "<CR>"), other bytes in hexadecimal ("<0xFF>").
std::string readable(std::string_view bytes);

// Appends the readable form of the bytes to `out`, for callers that reuse a buffer.
void appendReadable(std::string_view bytes, std::string& out);

// The data with every `standIn` character replaced by GS, as GS1 texts write "^".
std::string withGroupSeparators(std::string_view data, char standIn);

} // namespace Zalvoria::Tool
