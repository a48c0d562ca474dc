#pragma once

#include "Outcome.h"

#include <string>
#include <vector>

namespace Zalvoria::Tool {

class Session;

// A symbol as a decoder gives it.
struct ScannedSymbol {
    // Its data: for GS1 data the element string with GS for FNC1, or the bracketed
    // form "(01)...(10)..." where the decoder gives that.
    std::string data;
    // Its AIM symbology identifier, such as "]Q1".
    std::string identifier;
    bool gs1 = false;
};

// What the reader did with a symbol.
struct ReaderResponse {
    enum class Kind {
        Settings, // a menu code: the line was executed, or refused
        Transmission, // data the reader sends
    };
    Kind kind = Kind::Transmission;
    // Why a line was refused or data could not be formatted.
    Outcome outcome;
    // The bytes the reader sends.
    std::string transmitted;
    // What a line holds that the reader takes without a word.
    std::vector<std::string> warnings;
};

// What a reader of this family does with a symbol it decodes: a menu code, data that
// begins with 9900, changes its settings; GS1 data goes out as the GS1 settings format
// it, behind the identifier the decoder gives; other data goes out between the prefix
// and suffix of its symbology (QRC, IDM, PDF), and symbologies the affix menu has no
// name for pass as they are.
class ScanningReader {
public:
    explicit ScanningReader(Session& session);

    ReaderResponse read(const ScannedSymbol& symbol);

private:
    ReaderResponse transmitGs1(const ScannedSymbol& symbol);
    ReaderResponse transmitFramed(const ScannedSymbol& symbol);

    Session& mSession;
};

// The affix menu's code for the symbology of an AIM identifier; -1 for one it has no
// name for.
int32_t affixCodeOf(const std::string& identifier);

} // namespace Zalvoria::Tool
