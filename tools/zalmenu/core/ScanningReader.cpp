#include "ScanningReader.h"

#include "FormatInput.h"
#include "Messages.h"
#include "Session.h"
#include "SettingsLines.h"
#include "TypedData.h"

#include "interface/Library.h"
#include "symbology/AffixTable.h"
#include "symbology/ZalId.h"

#include <cstdint>
#include <string_view>

namespace Zalvoria::Tool {

namespace {

// GS stands for itself in what a decoder gives.
constexpr char kGs = '\x1d';

// The affix menu's names by the symbology character of an AIM identifier.
struct AffixName {
    char symbology;
    const char* name;
};
constexpr AffixName kAffixNames[] = {
    {'Q', "QRC"},
    {'d', "IDM"},
    {'L', "PDF"},
};

// An affix as the reader sends it: its text, or the identifier for the AIM marker.
std::string affixText(const Format::AffixTable::Affix* affix, const std::string& identifier)
{
    if (!affix)
        return {};
    if (affix->aimMarker)
        return identifier;
    return std::string(affix->bytes, static_cast<size_t>(affix->textLength));
}

} // namespace

int32_t affixCodeOf(const std::string& identifier)
{
    const Format::ZalId names;
    for (const AffixName& entry : kAffixNames) {
        if (identifier.size() >= 2 && identifier[0] == ']' && identifier[1] == entry.symbology)
            return names.symbologyCode(entry.name, 3);
    }
    return -1;
}

ScanningReader::ScanningReader(Session& session)
    : mSession(session)
{
}

ReaderResponse ScanningReader::read(const ScannedSymbol& symbol)
{
    const std::string_view leadIn = SettingsLines::kScanLeadIn;
    if (symbol.data.compare(0, leadIn.size(), leadIn) == 0) {
        LineOutcome line = mSession.executeScanned(symbol.data);
        ReaderResponse response;
        response.kind = ReaderResponse::Kind::Settings;
        if (!line.outcome)
            response.outcome = Outcome::failure(say(Message::ScannedLineRefused, {line.outcome.why()}));
        response.warnings = std::move(line.warnings);
        return response;
    }
    return symbol.gs1 ? transmitGs1(symbol) : transmitFramed(symbol);
}

ReaderResponse ScanningReader::transmitGs1(const ScannedSymbol& symbol)
{
    ReaderResponse response;
    // The identifier leads the data, so that the request takes it as the AIM identifier.
    const std::string typed = symbol.identifier + symbol.data;
    FormatInput input;
    std::string_view output;
    if (const Outcome formatted = formatTyped(mSession, input, typed, kGs, output); !formatted) {
        response.outcome = Outcome::failure(say(Message::ScannedDataNotSent, {formatted.why()}));
        return response;
    }
    response.transmitted.assign(output.data(), output.size());
    return response;
}

ReaderResponse ScanningReader::transmitFramed(const ScannedSymbol& symbol)
{
    ReaderResponse response;
    const int32_t code = affixCodeOf(symbol.identifier);
    if (code < 0) {
        response.transmitted = symbol.data;
        return response;
    }
    const Format::AffixTable& affixes = mSession.library().menus().affixMenu().affixes();
    response.transmitted = affixText(affixes.find(Format::AffixKind::Prefix, code), symbol.identifier)
        + symbol.data + affixText(affixes.find(Format::AffixKind::Suffix, code), symbol.identifier);
    return response;
}

} // namespace Zalvoria::Tool
