#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Every symbology the tool reads or prints, each declared once: the names people use,
// the AIM letter and the affix menu's name, and how menu sheets are printed in it;
// and every format the decoder names, with its title. The tool's adapters, its sheets
// and the page all take these facts from here.
namespace Zalvoria::Tool {

// The symbologies of this family of readers.
enum class Symbology : int { Code128, DataMatrix, QrCode, Pdf417, EanUpc, DataBar };

// How menu codes are printed in a symbology.
struct SheetFacts {
    // Whole pixels to the module on a screen, so that a screenshot holds crisp symbols.
    int screenModule;
    // The module on paper, in millimetres, of a size readers take.
    double printModule;
    // The quiet zone on every side, in modules, as zint leaves it.
    int quietZone;
    // The most symbol characters one symbol holds, start, check and stop characters
    // and the reader-programming mark not counted, as zint limits it; 0 when only the
    // symbology's own capacity applies.
    int mostCharacters;
    // Whether its symbols carry the mark of a symbol that programs the reader.
    bool programmingMark;
};

struct SymbologySpec {
    Symbology symbology;
    const char* name; // what a person types: "qr"
    char aimLetter; // the symbology character of its AIM identifier: 'Q' of "]Q1"
    const char* affixName; // the affix menu's name for its prefix and suffix; null for none
    bool gs1Only; // its symbols carry GS1 data alone, which GS1's affixes frame
    const SheetFacts* sheet; // null when the tool prints no sheet in it
};

// A format the decoder names: its title, and the symbology of this family of readers
// it belongs to, when a reader reads it; one it does not read is found only to say so.
struct DecodedFormat {
    const char* decoderName; // zxing-cpp's name: "QRCode"
    const char* title; // "QR Code"
    const char* gs1Title; // for a symbol that holds GS1 data: "GS1 QR Code"
    bool read;
    Symbology symbology; // when read
};

const SymbologySpec& specOf(Symbology symbology);
// A sheet's module on paper as a CSS length: "0.33mm".
std::string printModuleCss(const SheetFacts& sheet);
// The symbologies in the order the tool names the ones it reads.
const SymbologySpec* symbologiesBegin();
const SymbologySpec* symbologiesEnd();
// The formats, in the order a decoder is asked for them.
const DecodedFormat* formatsBegin();
const DecodedFormat* formatsEnd();
// The format a decoder names so; null for one the table lacks.
const DecodedFormat* formatNamed(std::string_view decoderName);

// The name a person types, and the symbology's own name: "qr", "QR Code" (the title
// of its first format).
const char* symbologyName(Symbology symbology);
const char* symbologyTitle(Symbology symbology);

// The symbologies the tool prints sheets in, in the order it offers them.
constexpr size_t kPrintedCount = 4;
extern const Symbology kPrinted[kPrintedCount];
// The symbology a person names for a sheet: "qr", "datamatrix", "pdf417", "code128";
// false for any other name.
bool symbologyByName(std::string_view name, Symbology& symbology);
// Every name, for help texts and messages: "qr, datamatrix, pdf417, code128".
std::string symbologyNames();

// The same for the symbologies the tool reads: "code128", "datamatrix", "qr",
// "pdf417", "ean" (EAN and UPC), "databar".
bool readSymbologyByName(std::string_view name, Symbology& symbology);
std::string readSymbologyNames();

// The affix menu's name for the symbology of an AIM identifier ("QRC" for "]Q1"); null
// for one it has no name for.
const char* affixNameOf(std::string_view identifier);
// The title of the symbology the affix menu names so ("QR Code" for "QRC"); null for
// another name, such as GS1's.
const char* titleOfAffixName(std::string_view affixName);

// The titles of the symbologies the affix menu keeps affixes for ("Data Matrix"), and
// of the formats read that get no affix of their own when they carry no GS1 data
// ("Code 128", "EAN-13"), in the tool's order.
std::vector<std::string> titlesWithAffixes();
std::vector<std::string> titlesWithoutAffixes();

} // namespace Zalvoria::Tool
