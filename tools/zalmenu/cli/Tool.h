#pragma once

#include "Console.h"

#include <CLI/CLI.hpp>

#include <string>

namespace Zalvoria::Tool {

// Runs the tool on its command line: parses it, says what is wrong with it in words
// (with the word that was likely meant), and runs the subcommand. The exit code; a
// subcommand that fails throws a ToolError.
int runTool(int argc, char** argv, Console& console);

// Says that `word` is no subcommand of the tool, and which one it likely meant.
std::string unknownSubcommand(CLI::App& tool, const std::string& word);

} // namespace Zalvoria::Tool
