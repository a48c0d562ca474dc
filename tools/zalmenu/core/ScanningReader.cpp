#include "ScanningReader.h"

#include "FormatInput.h"
#include "Gs1DataCheck.h"
#include "Messages.h"
#include "Session.h"

#include "CommandWords.h"

#include <string_view>

namespace Zalvoria::Tool {

namespace {

// GS stands for itself in what a decoder gives.
constexpr char kGs = '\x1d';

bool isMenuCode(const std::string& data)
{
    return data.compare(0, kMenuCodeLeadInLength, kMenuCodeLeadIn) == 0;
}

} // namespace

ScanningReader::ScanningReader(Session& session)
    : mSession(session)
{
}

ReaderResponse ScanningReader::read(const ScannedSymbol& symbol)
{
    ReaderResponse response;
    // A decoder may give GS1 data in the bracketed form, which the reader takes as the
    // element string it stands for; positions in the words are those of the data.
    FormatInput input;
    std::string_view data = symbol.data;
    if (symbol.gs1 && !isMenuCode(symbol.data)) {
        if (!input.read(symbol.data, kGs, mSession.settings(), FormatInput::Source::Decoded)) {
            response.outcome = Outcome::failure(say(Message::ScannedDataNotSent, {input.why()}));
            return response;
        }
        data = input.elementString();
    }
    Session::Reading reading = mSession.read(data, symbol.identifier, symbol.gs1);
    if (reading.menuCode) {
        response.kind = ReaderResponse::Kind::Settings;
        if (!reading.line.outcome)
            response.outcome
                = Outcome::failure(say(Message::ScannedLineRefused, {reading.line.outcome.why()}));
        response.warnings = std::move(reading.line.warnings);
        return response;
    }
    if (!reading.sent) {
        const std::string why = symbol.gs1 ? mSession.whyFormatFailed(input) : say(Message::DataTooLong);
        response.outcome = Outcome::failure(say(Message::ScannedDataNotSent, {why}));
        return response;
    }
    response.transmitted.assign(reading.bytes.data(), reading.bytes.size());
    if (symbol.gs1)
        response.warnings = checkGs1Data(data, mSession.settings());
    return response;
}

} // namespace Zalvoria::Tool
