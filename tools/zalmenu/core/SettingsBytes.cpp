#include "SettingsBytes.h"

#include "CollectingTrace.h"
#include "FileExplanation.h"
#include "StringSink.h"

#include "interface/Library.h"

#include <memory>

namespace Zalvoria::Tool {

Outcome SettingsBytes::load(Library& library, std::string_view bytes, const std::string& name) const
{
    // A load that fails part way leaves the menus before the failing one loaded, so
    // the bytes are tried on a library of their own first.
    CollectingTrace trace;
    const auto trial = std::make_unique<Library>(trace);
    const auto length = static_cast<int32_t>(bytes.size());
    if (trial->loadFromBytes(bytes.data(), length) != kSuccess)
        return Outcome::failure(explainMissingLines(trial->menus(), name));
    if (library.loadFromBytes(bytes.data(), length) != kSuccess)
        return Outcome::failure(explainMissingLines(library.menus(), name));
    return {};
}

Outcome SettingsBytes::save(Library& library, std::string& bytes) const
{
    bytes.clear();
    StringSink sink(bytes);
    if (library.writeTo(sink) != kSuccess)
        return Outcome::failure(
            explainMenuTextFailure(library.menus(), library.menus().lastFileFailure().menu));
    return {};
}

} // namespace Zalvoria::Tool
