#include "Session.h"

#include "FileExplanation.h"
#include "FormatInput.h"
#include "LineExplanation.h"
#include "SettingsLines.h"
#include "SystemReason.h"

#include "StringSink.h"

#include "interface/Library.h"

namespace Zalvoria::Tool {

Session::Session(int32_t formatCapacity)
    : mLibrary(std::make_unique<Library>(mTrace))
    , mWarnings(mLibrary->menus())
    , mRequest(*mLibrary, formatCapacity)
{
    // As the loader's notification does for a loaded library.
    mLibrary->onLoaderNotification();
}

Session::~Session() = default;

Outcome Session::load(const std::string& path)
{
    mFoundNoFile = false;
    if (mLibrary->loadFromFile(path.c_str()) == kSuccess)
        return {};
    const SettingsFileFailure& failure = mLibrary->menus().lastFileFailure();
    mFoundNoFile = failure.step == SettingsFileFailure::Step::Open
        && failure.error.kind == FileError::Kind::System && meansNotFound(failure.error.code);
    return Outcome::failure(explainLoadFailure(mLibrary->menus(), path));
}

LineOutcome Session::execute(const std::string& line)
{
    mWarnings.begin(line, 0);
    LineOutcome result;
    if (mLibrary->executeCommand(line.c_str(), &mWarnings) != kSuccess)
        result.outcome = Outcome::failure(explainFailure(mLibrary->menus(), line));
    result.warnings = mWarnings.take();
    return result;
}

LineOutcome Session::executeScanned(const std::string& line)
{
    // The warnings count columns from after the lead-in, which is no command.
    mWarnings.begin(line, kMenuCodeLeadInLength);
    LineOutcome result;
    Menu::MultiMenu& menus = mLibrary->menus();
    if (menus.executeMenuCode(line.c_str(), static_cast<int32_t>(line.size()), &mWarnings) == kSuccess)
        menus.refreshAll();
    else
        result.outcome = Outcome::failure(explainFailure(menus, line));
    result.warnings = mWarnings.take();
    return result;
}

Outcome Session::save(const std::string& path)
{
    if (mLibrary->writeToFile(path.c_str()) == kSuccess)
        return {};
    return Outcome::failure(explainSaveFailure(mLibrary->menus(), path));
}

Outcome Session::loadBytes(std::string_view bytes, const std::string& name)
{
    // A load that fails part way leaves the menus before the failing one loaded.
    mBeforeLoad.take(*mLibrary);
    if (mLibrary->loadFromBytes(bytes.data(), static_cast<int32_t>(bytes.size())) == kSuccess)
        return {};
    mBeforeLoad.restoreInto(*mLibrary);
    return Outcome::failure(explainMissingLines(mLibrary->menus(), name));
}

Outcome Session::saveBytes(std::string& bytes)
{
    bytes.clear();
    StringSink sink(bytes);
    if (mLibrary->writeTo(sink) == kSuccess)
        return {};
    return Outcome::failure(
        explainMenuTextFailure(mLibrary->menus(), mLibrary->menus().lastFileFailure().menu));
}

void Session::setFixedAimId(std::string_view id)
{
    mAimIdFixed = id.size() == 2;
    if (mAimIdFixed)
        mLibrary->setAimId(static_cast<unsigned char>(id[0]), static_cast<unsigned char>(id[1]));
}

bool Session::format(const FormatInput& input, std::string_view& output)
{
    useAimIdOf(input);
    return mRequest.format(input.elementString(), output);
}

std::string Session::whyFormatFailed(const FormatInput& input)
{
    return mRequest.whyFailed(input);
}

void Session::useAimIdOf(const FormatInput& input)
{
    if (mAimIdFixed)
        return;
    const std::string_view id = input.aimId();
    if (id.size() == 2) {
        mLibrary->setAimId(static_cast<unsigned char>(id[0]), static_cast<unsigned char>(id[1]));
        mAimIdFromData = true;
    } else if (mAimIdFromData) {
        // Data without an identifier came without one.
        mLibrary->clearAimId();
        mAimIdFromData = false;
    }
}

} // namespace Zalvoria::Tool
