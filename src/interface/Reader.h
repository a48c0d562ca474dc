#pragma once

#include <cstdint>

namespace Zalvoria {

// A symbol as a decoder gives it: its data, its AIM symbology identifier ("]Q1", "]d2";
// empty when there is none) and whether it holds GS1 data, which is then an element
// string with GS for FNC1; and the affix menu's name of its symbology ("QRC"), whose
// prefix and suffix frame data that is not GS1 data, null for a symbology it has none
// for.
struct ScannedSymbol {
    const char* data = nullptr;
    int32_t length = 0;
    const char* identifier = "";
    bool gs1 = false;
    const char* affixSymbology = nullptr;
};

// What the reader did with a symbol.
struct ReaderAnswer {
    enum class Kind : int32_t {
        MenuCode, // data that begins with the lead-in: its line was executed
        Transmission, // data the reader sends
    };
    Kind kind = Kind::Transmission;
    // Whether the menu code's line was executed whole, or the data could be sent; the
    // library's failure records say why not.
    bool done = false;
    // The bytes the reader sends, in the caller's buffer.
    int32_t length = 0;
};

} // namespace Zalvoria
