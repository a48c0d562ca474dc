#pragma once

#include "Outcome.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Zalvoria::Tool {

// The notation in which the tool shows bytes and a person enters them. Printable
// ASCII stands for itself; a control character is written by its ASCII name
// ("<STX>", "<GS>", "<CR>", "<DEL>"), the AIM marker as "<AIM>", any other byte in
// hexadecimal ("<0xFF>"). A backslash is written "\\", and a '<' that would read as
// a name "\<". Entering also takes the names people use ("<TAB>", "<ENTER>",
// "<CRLF>"), "\t", "\r", "\n" and "\xNN" for any byte, names in either case, and a
// "<word>" that is no name and looks like none as the text it is, so that what the
// tool shows can be entered again as it stands.

// Bytes as a person can read them on a terminal.
std::string readable(std::string_view bytes);
// Appends the readable form of the bytes to `out`, for callers that reuse a buffer.
void appendReadable(std::string_view bytes, std::string& out);

// A text typed in the notation, as it was typed, with only the bytes a terminal
// cannot show named: what a message quotes of it.
std::string typedAsShown(std::string_view typed);

// The bytes a text in the notation stands for, into `bytes`; a failure says which
// piece of the text is not in the notation.
Outcome parseReadable(std::string_view text, std::string& bytes);

// Reads the piece of the notation at the start of `text` (a name, an escape or one
// character) onto `bytes`: how many characters it took, or 0 with `why` set.
size_t readNotationPiece(std::string_view text, std::string& bytes, std::string& why);

// One row of the notation's listing: names or escapes, and what they stand for.
struct NotationRow {
    std::string written;
    std::string meaning;
    // The names of the control characters, which the row's meaning introduces.
    std::string names;
};

// The notation's names and escapes, for the tool's listings and its manual page.
std::vector<NotationRow> notationRows();
// How the listing begins and ends.
extern const char kNotationHeading[];
extern const char kNotationClosing[];

// The names and escapes of the notation, one to a line, for the tool's listings.
std::string notationListing();

} // namespace Zalvoria::Tool
