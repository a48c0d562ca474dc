#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Zalvoria::Tool {

// One element of a settings file's line as a person wrote it: its start tag, with
// whatever blanks, quotes or case it was given, and what follows it up to its end tag.
struct WrittenElement {
    size_t at = 0; // where the start tag begins in the line
    std::string tag; // as written: <GS1 cm="AIENA">
    std::string name; // GS1
    bool hasCm = false;
    std::string cm; // the value of its cm attribute, however it is quoted
    bool selfClosing = false; // <GS1 cm="FNCBK2"/>
    bool hasEnd = false; // whether its end tag follows on the line
    // What lies between the start tag and the first end tag of its name after it.
    std::string content;
};

// Every start tag of the line in order, nested ones included; the declaration,
// comments and end tags are none.
std::vector<WrittenElement> elementsOf(std::string_view line);

// The start tag of an element as the library writes it, and as alone it finds it:
// `<NAME cm="CM">`.
std::string exactStartTag(std::string_view name, std::string_view cm);
std::string endTag(std::string_view name);

// How a value element's content reads otherwise than it says; Digits for content
// that the reader reads as the number it spells.
enum class NumberForm { Digits, TooLarge, Spaced, Signed, NotDigits };
struct NumberReading {
    NumberForm form = NumberForm::Digits;
    std::string meant; // the digits it stands for, where they are plain: "2" for " 2 " or "+2"
};
NumberReading readNumber(std::string_view content);

// How hexadecimal content reads otherwise than it says: the first pair that is not
// two hexadecimal digits, a last digit without its pair, and the bytes its pairs make.
struct HexReading {
    std::string badPair; // empty when every pair is hexadecimal
    bool oddDigit = false;
    size_t bytes = 0;
};
HexReading readHex(std::string_view content);
// The bytes of the pairs that are hexadecimal, for a person to read what content
// means; the others are left out.
std::string bytesOfHex(std::string_view content);

} // namespace Zalvoria::Tool
