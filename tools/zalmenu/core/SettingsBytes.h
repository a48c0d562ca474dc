#pragma once

#include "Outcome.h"

#include <string>
#include <string_view>

namespace Zalvoria {
class Library;
}

namespace Zalvoria::Tool {

// A settings file held in memory, such as one a browser hands over, loaded and
// written through the library's own file code: the bytes pass through a scratch
// file, which is removed again.
class SettingsBytes {
public:
    // `scratchPath` names a file that nothing else uses.
    explicit SettingsBytes(std::string scratchPath);

    // Loads every setting from the bytes of a settings file. Bytes that do not load
    // change no setting; `name` names the file in the reason.
    Outcome load(Library& library, std::string_view bytes, const std::string& name) const;
    // The bytes of the settings file the library writes.
    Outcome save(Library& library, std::string& bytes) const;

private:
    Outcome writeScratch(std::string_view bytes) const;
    Outcome readScratch(std::string& bytes) const;
    // Why a load of the scratch file failed; `name` names the bytes.
    std::string whyNotLoaded(Library& library, const std::string& name) const;

    std::string mScratch;
};

} // namespace Zalvoria::Tool
