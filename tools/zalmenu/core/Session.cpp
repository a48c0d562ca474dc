#include "Session.h"

#include "FileExplanation.h"
#include "FormatInput.h"
#include "HeldInterrupts.h"
#include "LineExplanation.h"
#include "SettingsLines.h"
#include "Symbologies.h"
#include "SystemReason.h"

#include "StringSink.h"

#include "CommandWords.h"

#include <limits>

namespace Zalvoria::Tool {

Session::Session(int32_t formatCapacity)
    : mEngine(std::make_unique<Engine>(mTrace))
    , mWarnings(mEngine->settings())
    , mRequest(*mEngine, formatCapacity)
{
}

Session::~Session() = default;

Outcome Session::load(const std::string& path)
{
    mFoundNoFile = false;
    LoadedLines read;
    const bool loaded = mEngine->loadFromFile(path.c_str(), &read) == kSuccess;
    const SettingsFileFailure& failure = mEngine->lastFileFailure();
    mFileWarnings = Tool::fileWarnings(read, settings(), loaded ? -1 : failure.menu);
    if (loaded)
        return {};
    mFoundNoFile = failure.step == SettingsFileFailure::Step::Open
        && failure.error.kind == FileError::Kind::System && meansNotFound(failure.error.code);
    return Outcome::failure(explainLoadFailure(failure, settings(), path));
}

LineOutcome Session::execute(const std::string& line)
{
    mWarnings.begin(line, 0);
    LineOutcome result;
    if (mEngine->execute(line.c_str(), &mWarnings) != kSuccess)
        result.outcome = Outcome::failure(explainFailure(mEngine->lastLineFailure(), settings(), line));
    result.warnings = mWarnings.take();
    return result;
}

LineOutcome Session::executeScanned(const std::string& line)
{
    return read(line, "", false).line;
}

Session::Reading Session::read(std::string_view data, const std::string& identifier, bool gs1)
{
    // Room for what the reader adds to any data: two affixes, or the GS1 output's texts.
    const size_t room = data.size() + FormatRequest::kRoomBeyondData;
    Reading reading;
    if (room > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        return reading;
    if (mReadBuffer.size() < room)
        mReadBuffer.resize(room);
    // A menu code's warnings count columns from after its lead-in, which is no command.
    mWarnings.begin(std::string(data), kMenuCodeLeadInLength);
    const ScannedSymbol symbol{
        data.data(), static_cast<int32_t>(data.size()), identifier.c_str(), gs1, affixNameOf(identifier)};
    const ReaderAnswer answer
        = mEngine->readSymbol(symbol, mReadBuffer.data(), static_cast<int32_t>(room), &mWarnings);
    reading.menuCode = answer.kind == ReaderAnswer::Kind::MenuCode;
    if (reading.menuCode) {
        if (!answer.done)
            reading.line.outcome
                = Outcome::failure(explainFailure(mEngine->lastLineFailure(), settings(), data));
        reading.line.warnings = mWarnings.take();
        return reading;
    }
    reading.sent = answer.done;
    if (answer.done)
        reading.bytes = std::string_view(mReadBuffer.data(), static_cast<size_t>(answer.length));
    return reading;
}

Outcome Session::save(const std::string& path)
{
    if (const std::string foreign = foreignPathReason(path); !foreign.empty())
        return Outcome::failure(foreign);
    const HeldInterrupts held;
    if (mEngine->writeToFile(path.c_str()) == kSuccess)
        return {};
    return Outcome::failure(explainSaveFailure(mEngine->lastFileFailure(), settings(), path));
}

Outcome Session::loadBytes(std::string_view bytes, const std::string& name)
{
    // A load that fails part way leaves the menus before the failing one loaded.
    mEngine->takeSnapshot(mBeforeLoad);
    LoadedLines read;
    const bool loaded
        = mEngine->loadFromBytes(bytes.data(), static_cast<int32_t>(bytes.size()), &read) == kSuccess;
    mFileWarnings = Tool::fileWarnings(read, settings(), loaded ? -1 : mEngine->lastFileFailure().menu);
    if (loaded)
        return {};
    mEngine->restore(mBeforeLoad);
    return Outcome::failure(explainMissingLines(mEngine->lastFileFailure(), settings(), name));
}

Outcome Session::saveBytes(std::string& bytes)
{
    bytes.clear();
    StringSink sink(bytes);
    if (mEngine->writeTo(sink) == kSuccess)
        return {};
    return Outcome::failure(explainMenuTextFailure(settings(), mEngine->lastFileFailure().menu));
}

void Session::setFixedAimId(std::string_view id)
{
    mFixedAimId = id.size() == 2 ? "]" + std::string(id) : std::string();
}

bool Session::format(const FormatInput& input, std::string_view& output)
{
    return mRequest.format(input.elementString(), aimIdOf(input), output);
}

std::string Session::whyFormatFailed(const FormatInput& input)
{
    return mRequest.whyFailed(input);
}

std::string Session::aimIdOf(const FormatInput& input) const
{
    if (!mFixedAimId.empty())
        return mFixedAimId;
    const std::string_view id = input.aimId();
    return id.size() == 2 ? "]" + std::string(id) : std::string();
}

} // namespace Zalvoria::Tool
