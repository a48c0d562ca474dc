#pragma once

#include "Failures.h"
#include "SettingsView.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Zalvoria::Tool {

// Says in words which command stopped a command line, as the library recorded it, and
// why: "'KBDALT9' at column 9: a value above its maximum (KBDALT takes 0 to 2)".
// `line` is the line that failed.
std::string explainFailure(const LineFailure& failure, const SettingsView& settings, std::string_view line);

// Words about the command at `position` (from 0) of a line: "'KBDALT9' at column 9:
// ...", or "column 9: ..." without a command.
std::string atCommand(std::string_view command, int32_t position, const std::string& words);

} // namespace Zalvoria::Tool
