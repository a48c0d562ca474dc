#pragma once

#include "Failures.h"
#include "SettingsView.h"

#include <cstdint>
#include <string>

namespace Zalvoria::Tool {

// Whether a load failed because the file could not be opened or read, rather than for
// a menu's missing lines.
bool fileUnreadable(const SettingsFileFailure& failure);
// Why a load or a write of a settings file failed, in words: the system's reason, the
// path limit, or the menu whose lines are missing.
std::string explainLoadFailure(
    const SettingsFileFailure& failure, const SettingsView& settings, const std::string& path);
std::string explainSaveFailure(
    const SettingsFileFailure& failure, const SettingsView& settings, const std::string& path);
// Why a file that opened did not load: the menu whose lines it lacks. `name` names
// the file.
std::string explainMissingLines(
    const SettingsFileFailure& failure, const SettingsView& settings, const std::string& name);
// A menu as messages name it: "GS1 menu", "affix menu".
std::string menuName(const SettingsView& settings, int32_t menu);
// Why a menu's settings text could not be composed.
std::string explainMenuTextFailure(const SettingsView& settings, int32_t menu);
// Why a file other than a settings file (a sheet, a barcode) could not be written.
std::string explainFileFailure(const FileError& error, const std::string& path);

} // namespace Zalvoria::Tool
