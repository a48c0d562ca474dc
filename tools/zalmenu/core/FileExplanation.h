#pragma once

#include <cstdint>
#include <string>

namespace Zalvoria::Menu {
class MultiMenu;
}

namespace Zalvoria::Tool {

// Whether the last load through `menus` failed because the file could not be opened
// or read, rather than for a menu's missing lines.
bool fileUnreadable(const Menu::MultiMenu& menus);
// Why the last load or write of a settings file through `menus` failed, in words:
// the system's reason, the path limit, or the menu whose lines are missing.
std::string explainLoadFailure(const Menu::MultiMenu& menus, const std::string& path);
std::string explainSaveFailure(const Menu::MultiMenu& menus, const std::string& path);
// Why a file that opened did not load: the menu whose lines it lacks. `name` names
// the file.
std::string explainMissingLines(const Menu::MultiMenu& menus, const std::string& name);
// Why a menu's settings text could not be composed.
std::string explainMenuTextFailure(const Menu::MultiMenu& menus, int32_t menu);

} // namespace Zalvoria::Tool
