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

// What a reader of this family does with a symbol it decodes, as the library's reader
// does it (a menu code changes its settings, GS1 data is formatted behind the
// identifier the decoder gives, other data framed by its symbology's affixes), in
// words: what a menu code changed or why it was refused, what is sent or why not.
class ScanningReader {
public:
    explicit ScanningReader(Session& session);

    ReaderResponse read(const ScannedSymbol& symbol);

private:
    Session& mSession;
};

} // namespace Zalvoria::Tool
