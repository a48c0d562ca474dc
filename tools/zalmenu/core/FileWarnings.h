#pragma once

#include "LoadedLines.h"

#include "SettingsView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zalvoria::Tool {

// One line of a settings file that the reader loads otherwise than it says.
struct FileWarning {
    int32_t line = 0; // from 1
    std::string words; // "GS1AIENA ' 2 ' loads as 0: the reader reads no number ..."

    // "line 7: ..."
    std::string text() const;
};

// Words for what a load made of a settings file that the file does not say: values
// with blanks, signs, too many digits or other characters, hexadecimal digits without
// a pair or that are none, and the elements the menus pass over, with why; in the
// order of the file's lines. What each line gave and what it loaded as come from the
// library (`read`, and `settings` after the load); only what a line says is read here.
// `failedMenu` is the menu that did not find its lines, -1 when the file loaded.
std::vector<FileWarning> fileWarnings(
    const LoadedLines& read, const SettingsView& settings, int32_t failedMenu);

} // namespace Zalvoria::Tool
