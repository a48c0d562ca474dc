#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace Zalvoria::Tool {

// The bash completion of the tool, made from its command tree: subcommands, each
// one's options, file names where an option or an argument takes a file (image files
// for scan), the words an option takes, and the topics of help.
std::string bashCompletion(const CLI::App& tool);

} // namespace Zalvoria::Tool
