#pragma once

#include "Outcome.h"

#include <string>
#include <string_view>

namespace Zalvoria::Tool {

// The notation in which the tool shows bytes and a person enters them. Printable
// ASCII stands for itself; a control character is written by its ASCII name
// ("<STX>", "<GS>", "<CR>", "<DEL>"), any other byte in hexadecimal ("<0xFF>"). A
// backslash is written "\\", and a '<' that would read as a name "\<". Entering
// also takes "\xNN" for any byte and names in either case, so that what the tool
// shows can be entered again as it stands.

// Bytes as a person can read them on a terminal.
std::string readable(std::string_view bytes);
// Appends the readable form of the bytes to `out`, for callers that reuse a buffer.
void appendReadable(std::string_view bytes, std::string& out);

// The bytes a text in the notation stands for, into `bytes`; a failure says which
// piece of the text is not in the notation.
Outcome parseReadable(std::string_view text, std::string& bytes);

} // namespace Zalvoria::Tool
