#include "Symbologies.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace Zalvoria::Tool {

namespace {

constexpr SheetFacts kQrSheet{4, 0.5, 4, 0, false};
constexpr SheetFacts kDataMatrixSheet{4, 0.5, 1, 0, true};
constexpr SheetFacts kPdf417Sheet{2, 0.33, 2, 0, true};
constexpr SheetFacts kCode128Sheet{2, 0.33, 10, 60, true};

constexpr SymbologySpec kSymbologies[] = {
    {Symbology::Code128, "code128", 'C', nullptr, false, &kCode128Sheet},
    {Symbology::DataMatrix, "datamatrix", 'd', "IDM", false, &kDataMatrixSheet},
    {Symbology::QrCode, "qr", 'Q', "QRC", false, &kQrSheet},
    {Symbology::Pdf417, "pdf417", 'L', "PDF", false, &kPdf417Sheet},
    {Symbology::EanUpc, "ean", 'E', nullptr, false, nullptr},
    {Symbology::DataBar, "databar", 'e', nullptr, true, nullptr},
};

constexpr DecodedFormat read(const char* name, const char* title, const char* gs1Title, Symbology symbology)
{
    return {name, title, gs1Title, true, symbology};
}

constexpr DecodedFormat unread(const char* name, const char* title, const char* gs1Title)
{
    return {name, title, gs1Title, false, Symbology::Code128};
}

// clang-format off
constexpr DecodedFormat kFormats[] = {
    read("Code128", "Code 128", "GS1-128", Symbology::Code128),
    read("DataMatrix", "Data Matrix", "GS1 DataMatrix", Symbology::DataMatrix),
    read("QRCode", "QR Code", "GS1 QR Code", Symbology::QrCode),
    read("PDF417", "PDF417", "PDF417", Symbology::Pdf417),
    read("EAN13", "EAN-13", "EAN-13", Symbology::EanUpc),
    read("EAN8", "EAN-8", "EAN-8", Symbology::EanUpc),
    read("UPCA", "UPC-A", "UPC-A", Symbology::EanUpc),
    read("UPCE", "UPC-E", "UPC-E", Symbology::EanUpc),
    read("DataBar", "GS1 DataBar", "GS1 DataBar", Symbology::DataBar),
    read("DataBarExpanded", "GS1 DataBar Expanded", "GS1 DataBar Expanded", Symbology::DataBar),
    read("DataBarLimited", "GS1 DataBar Limited", "GS1 DataBar Limited", Symbology::DataBar),
    unread("ITF", "ITF", "ITF"),
    unread("Code39", "Code 39", "Code 39"),
    unread("Code93", "Code 93", "Code 93"),
    unread("Codabar", "Codabar", "Codabar"),
    unread("Aztec", "Aztec", "GS1 Aztec"),
    unread("MaxiCode", "MaxiCode", "MaxiCode"),
    unread("MicroQRCode", "Micro QR Code", "Micro QR Code"),
    unread("rMQRCode", "rMQR Code", "GS1 rMQR Code"),
    unread("DXFilmEdge", "DX film edge", "DX film edge"),
};
// clang-format on

const SymbologySpec* findSpec(std::string_view name, bool printedOnly)
{
    const auto* spec = std::find_if(std::begin(kSymbologies), std::end(kSymbologies),
        [&](const SymbologySpec& s) { return name == s.name && (!printedOnly || s.sheet); });
    return spec == std::end(kSymbologies) ? nullptr : spec;
}

bool specByName(std::string_view name, bool printedOnly, Symbology& symbology)
{
    const SymbologySpec* spec = findSpec(name, printedOnly);
    if (spec)
        symbology = spec->symbology;
    return spec != nullptr;
}

} // namespace

std::string printModuleCss(const SheetFacts& sheet)
{
    char length[24];
    std::snprintf(length, sizeof length, "%gmm", sheet.printModule);
    return length;
}

const Symbology kPrinted[kPrintedCount]
    = {Symbology::QrCode, Symbology::DataMatrix, Symbology::Pdf417, Symbology::Code128};

const SymbologySpec& specOf(Symbology symbology)
{
    return *std::find_if(std::begin(kSymbologies), std::end(kSymbologies),
        [symbology](const SymbologySpec& spec) { return spec.symbology == symbology; });
}

const SymbologySpec* symbologiesBegin()
{
    return std::begin(kSymbologies);
}

const SymbologySpec* symbologiesEnd()
{
    return std::end(kSymbologies);
}

const DecodedFormat* formatsBegin()
{
    return std::begin(kFormats);
}

const DecodedFormat* formatsEnd()
{
    return std::end(kFormats);
}

const DecodedFormat* formatNamed(std::string_view decoderName)
{
    const auto* format = std::find_if(std::begin(kFormats), std::end(kFormats),
        [decoderName](const DecodedFormat& entry) { return decoderName == entry.decoderName; });
    return format == std::end(kFormats) ? nullptr : format;
}

const char* symbologyName(Symbology symbology)
{
    return specOf(symbology).name;
}

const char* symbologyTitle(Symbology symbology)
{
    const auto* format = std::find_if(std::begin(kFormats), std::end(kFormats),
        [symbology](const DecodedFormat& entry) { return entry.read && entry.symbology == symbology; });
    return format->title;
}

bool symbologyByName(std::string_view name, Symbology& symbology)
{
    return specByName(name, true, symbology);
}

std::string symbologyNames()
{
    std::string names;
    for (const Symbology symbology : kPrinted)
        names += (names.empty() ? "" : ", ") + std::string(symbologyName(symbology));
    return names;
}

bool readSymbologyByName(std::string_view name, Symbology& symbology)
{
    return specByName(name, false, symbology);
}

std::string readSymbologyNames()
{
    std::string names;
    for (const SymbologySpec& spec : kSymbologies)
        names += (names.empty() ? "" : ", ") + std::string(spec.name);
    return names;
}

const char* affixNameOf(std::string_view identifier)
{
    if (identifier.size() < 2 || identifier[0] != ']')
        return nullptr;
    for (const SymbologySpec& spec : kSymbologies) {
        if (spec.aimLetter == identifier[1])
            return spec.affixName;
    }
    return nullptr;
}

const char* titleOfAffixName(std::string_view affixName)
{
    for (const SymbologySpec& spec : kSymbologies) {
        if (spec.affixName && affixName == spec.affixName)
            return symbologyTitle(spec.symbology);
    }
    return nullptr;
}

std::vector<std::string> titlesWithAffixes()
{
    std::vector<std::string> titles;
    for (const SymbologySpec& spec : kSymbologies) {
        if (spec.affixName)
            titles.emplace_back(symbologyTitle(spec.symbology));
    }
    return titles;
}

std::vector<std::string> titlesWithoutAffixes()
{
    std::vector<std::string> titles;
    for (const DecodedFormat& format : kFormats) {
        const SymbologySpec& spec = specOf(format.symbology);
        if (format.read && !spec.affixName && !spec.gs1Only)
            titles.emplace_back(format.title);
    }
    return titles;
}

} // namespace Zalvoria::Tool
