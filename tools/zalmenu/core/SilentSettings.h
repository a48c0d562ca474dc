#pragma once

#include "SettingsView.h"
#include "TextSetting.h"

#include <string>
#include <vector>

namespace Zalvoria::Tool {

// Settings the reader takes without a word that leave the output otherwise than a
// person setting them most likely meant: an FNC1 text the FNC1 mode does not write,
// and an empty one that it does. Each in words, for a warning.
std::vector<std::string> silentSettings(const SettingsView& settings);

// The warnings of the settings that are not among `before`: what a run of the tool
// brought.
std::vector<std::string> newSilentSettings(
    const std::vector<std::string>& before, const SettingsView& settings);

// What a prefix or suffix set for ALL leaves out, in words: the symbologies without
// affixes of their own, which the text never reaches; empty for every other setting.
std::string unreachedByAll(const TextSetting& setting);

} // namespace Zalvoria::Tool
