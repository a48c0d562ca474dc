#pragma once

#include "Outcome.h"

#include <string>
#include <string_view>

namespace Zalvoria {
class Library;
}

namespace Zalvoria::Tool {

// A settings file held in memory, such as one a browser hands over, loaded and
// written through the library's own settings-file code.
class SettingsBytes {
public:
    // Loads every setting from the bytes of a settings file. Bytes that do not load
    // change no setting; `name` names the file in the reason.
    Outcome load(Library& library, std::string_view bytes, const std::string& name) const;
    // The bytes of the settings file the library writes.
    Outcome save(Library& library, std::string& bytes) const;
};

} // namespace Zalvoria::Tool
