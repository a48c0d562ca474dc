#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace Zalvoria::Tool {

// The manual page zalmenu(1) in roff, made from the tool's command tree: every
// subcommand with its options and help, the text notation, the settings file, a
// workflow and the exit codes.
std::string manPage(const CLI::App& tool, const std::string& version, const std::string& date);

} // namespace Zalvoria::Tool
