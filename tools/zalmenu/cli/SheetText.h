#pragma once

#include <string>
#include <string_view>

namespace Zalvoria::Tool {

// Text put into HTML or SVG, with the characters that markup gives a meaning written
// as references.
std::string escapedForMarkup(std::string_view text);
// A coordinate as SVG takes it: "12", "2.5".
std::string svgNumber(float value);

// The characters of a text in UTF-8, each byte that is no part of a valid sequence and
// each control character read as U+FFFD, so that any text can be drawn and marked up.
std::u32string charactersOf(std::string_view utf8);
// Characters as UTF-8.
std::string utf8Of(std::u32string_view characters);

} // namespace Zalvoria::Tool
