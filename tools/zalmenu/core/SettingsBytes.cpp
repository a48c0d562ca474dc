#include "SettingsBytes.h"

#include "CollectingTrace.h"
#include "FileExplanation.h"
#include "Messages.h"
#include "SystemReason.h"

#include "interface/Library.h"
#include "platform/OsFile.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Zalvoria::Tool {

namespace {

// The most bytes one call of the file layer moves.
constexpr size_t kChunk = 1 << 16;

} // namespace

SettingsBytes::SettingsBytes(std::string scratchPath)
    : mScratch(std::move(scratchPath))
{
}

Outcome SettingsBytes::load(Library& library, std::string_view bytes, const std::string& name) const
{
    if (Outcome written = writeScratch(bytes); !written)
        return written;
    // A load that fails part way leaves the menus before the failing one loaded, so
    // the bytes are tried on a library of their own first.
    CollectingTrace trace;
    const auto trial = std::make_unique<Library>(trace);
    Outcome loaded;
    if (trial->loadFromFile(mScratch.c_str()) != kSuccess)
        loaded = Outcome::failure(whyNotLoaded(*trial, name));
    else if (library.loadFromFile(mScratch.c_str()) != kSuccess)
        loaded = Outcome::failure(whyNotLoaded(library, name));
    Platform::removeFile(mScratch.c_str());
    return loaded;
}

Outcome SettingsBytes::save(Library& library, std::string& bytes) const
{
    if (library.writeToFile(mScratch.c_str()) != kSuccess)
        return Outcome::failure(explainSaveFailure(library.menus(), mScratch));
    Outcome read = readScratch(bytes);
    Platform::removeFile(mScratch.c_str());
    return read;
}

Outcome SettingsBytes::writeScratch(std::string_view bytes) const
{
    // A scratch file left by an earlier step that failed is no one's.
    Platform::removeFile(mScratch.c_str());
    Platform::OsFile file;
    bool written = file.createNew(mScratch.c_str());
    for (size_t at = 0; written && at < bytes.size(); at += kChunk) {
        const size_t length = std::min(kChunk, bytes.size() - at);
        written = file.writeAll(bytes.data() + at, static_cast<int32_t>(length));
    }
    if (written && file.close())
        return {};
    const int32_t code = Platform::lastSystemError();
    file.close();
    Platform::removeFile(mScratch.c_str());
    return Outcome::failure(say(Message::CannotWrite, {mScratch, systemReason(code)}));
}

Outcome SettingsBytes::readScratch(std::string& bytes) const
{
    bytes.clear();
    Platform::OsFile file;
    if (!file.openForReading(mScratch.c_str()))
        return Outcome::failure(
            say(Message::CannotRead, {mScratch, systemReason(Platform::lastSystemError())}));
    char chunk[4096];
    for (;;) {
        const int32_t got = file.read(chunk, sizeof chunk);
        if (got == 0)
            return {};
        if (got < 0)
            return Outcome::failure(
                say(Message::CannotRead, {mScratch, systemReason(Platform::lastSystemError())}));
        bytes.append(chunk, static_cast<size_t>(got));
    }
}

std::string SettingsBytes::whyNotLoaded(Library& library, const std::string& name) const
{
    // The scratch file was just written, so only the system can keep it from being read.
    if (fileUnreadable(library.menus()))
        return explainLoadFailure(library.menus(), mScratch);
    return explainMissingLines(library.menus(), name);
}

} // namespace Zalvoria::Tool
