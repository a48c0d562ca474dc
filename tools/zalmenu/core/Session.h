#pragma once

#include "TraceRoute.h"

#include <string>
#include <vector>

namespace Zalvoria::Tool {

// The library's one set of settings as a subcommand works on it: loaded from a file,
// changed by command lines, written back, all through the C functions. A failure
// ends the tool with a ToolError that says what went wrong.
class SettingsSession {
public:
    explicit SettingsSession(TraceRoute::Destination trace);

    // Unreadable files and incomplete settings files are wrong usage.
    void load(const std::string& path);
    // Executes the lines in order; the first that fails ends the tool with the
    // command that stopped it and why. `origin` names the lines in messages.
    void execute(const std::vector<std::string>& lines, const std::string& origin);
    // Writes the settings to `path`, replacing the file only once it is complete.
    void save(const std::string& path);

private:
    void execute(const std::string& line, const std::string& where);

    TraceRoute::Destination mTrace;
};

} // namespace Zalvoria::Tool
