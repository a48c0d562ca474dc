#pragma once

#include <string>

struct zint_symbol;

namespace Zalvoria::Testing {

// One symbol that zint encodes, from bytes or from the bracketed form of an element
// string, and renders to its bitmap, with the quiet zones its symbology asks for and
// no text.
class ZintSymbol {
public:
    // Whether zint checks each AI's data against GS1's rules before it encodes.
    enum class Checks { On, Off };

    explicit ZintSymbol(int symbology);
    ~ZintSymbol();
    ZintSymbol(const ZintSymbol&) = delete;
    ZintSymbol& operator=(const ZintSymbol&) = delete;

    // As zint makes the symbol by default, with no quiet zone of its own; before encoding.
    void withoutQuietZones();

    // zint's result: 0, a warning below ZINT_ERROR, or an error.
    int encode(const std::string& bracketed, Checks checks);
    // The bytes as they are, for symbols that carry no GS1 data.
    int encodeBytes(const std::string& bytes);
    // zint's message for the last warning or error.
    std::string message() const;

    // Three bytes (red, green, blue) per pixel, row after row, once encoded.
    const unsigned char* bitmap() const;
    int width() const;
    int height() const;

private:
    zint_symbol* mSymbol;
};

} // namespace Zalvoria::Testing
