#pragma once

#include "ToolError.h"
#include "TraceRoute.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace Zalvoria::Tool {

// The tool's name, description, --version, example and exit codes.
void setUpTool(CLI::App& tool);

// A subcommand's help ends with an example of its use.
void setExample(CLI::App& command, const std::string& example);

// The options that several subcommands share.
CLI::Option* addSettingsOption(CLI::App& command, std::string& path);
void addExecOption(CLI::App& command, std::vector<std::string>& lines);
void addTraceFlag(CLI::App& command, bool& trace);

// Where the library's trace goes for a --trace flag.
inline TraceRoute::Destination traceDestination(bool trace)
{
    return trace ? TraceRoute::Destination::StandardError : TraceRoute::Destination::Discard;
}

// One subcommand: its options are filled by parsing, then run does its job.
class Subcommand {
public:
    virtual ~Subcommand() = default;
    bool selected() const { return mCommand->parsed(); }
    virtual ExitCode run() = 0;

protected:
    Subcommand(CLI::App& tool, const std::string& name, const std::string& description)
        : mCommand(tool.add_subcommand(name, description))
    {
    }

    CLI::App* mCommand;
};

} // namespace Zalvoria::Tool
