#pragma once

#include "Console.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Zalvoria::Tool {

class Subcommand;

// The tool's command tree: the tool and every subcommand with its options, which a
// command line is parsed against and the manual page and the completion describe.
class CommandTree {
public:
    CommandTree();
    ~CommandTree();
    CommandTree(const CommandTree&) = delete;
    CommandTree& operator=(const CommandTree&) = delete;

    CLI::App& tool() { return mTool; }
    // The subcommand a parse selected; null for none.
    Subcommand* selected() const;

private:
    CLI::App mTool;
    std::vector<std::unique_ptr<Subcommand>> mCommands;
};

// Runs the tool on its command line: parses it, says what is wrong with it in words
// (with the word that was likely meant), and runs the subcommand. The exit code; a
// subcommand that fails throws a ToolError.
int runTool(int argc, char** argv, Console& console);

// Says that `word` is no subcommand of the tool, and which one it likely meant.
std::string unknownSubcommand(CLI::App& tool, const std::string& word);

} // namespace Zalvoria::Tool
