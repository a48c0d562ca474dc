#pragma once

#include "Outcome.h"

#include "SettingsView.h"

#include <string>
#include <string_view>

namespace Zalvoria::Tool {

// The command line that gives one setting a new value. The setting is named by its
// key in the settings report ("GS1AIENA", "GS1ORDBK2", "GS1AIHDRBK2 10",
// "PREBK2 GS1"; any AI list or symbology list after a text command), the value as a
// person enters it (SettingRow::entered). A value command takes digits, a text
// command a text in the readable notation (or the AIs of the order list), and an
// action of the library's menus, such as "GS1DFT", nothing.
Outcome settingLine(
    const SettingsView& settings, std::string_view key, std::string_view entered, std::string& line);

} // namespace Zalvoria::Tool
