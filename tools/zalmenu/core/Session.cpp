#include "SettingsSession.h"

#include "FailureExplanation.h"
#include "ToolError.h"

#include "interface/Library.h"

#include <zalmenu/zalmenu.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace Zalvoria::Tool {

SettingsSession::SettingsSession(TraceRoute::Destination trace)
    : mTrace(trace)
{
}

void SettingsSession::load(const std::string& path)
{
    if (ZalMenuLoadFromFile(path.c_str()) == 0)
        return;
    std::ifstream probe(path);
    if (!probe)
        throw ToolError(ExitCode::Usage, "cannot read '" + path + "': " + std::strerror(errno));
    throw ToolError(ExitCode::Usage, "'" + path + "' is not a complete settings file");
}

void SettingsSession::execute(const std::vector<std::string>& lines, const std::string& origin)
{
    for (size_t i = 0; i < lines.size(); ++i)
        execute(lines[i], origin + " " + std::to_string(i + 1));
}

void SettingsSession::execute(const std::string& line, const std::string& where)
{
    int32_t result = 0;
    {
        TraceRoute route(mTrace);
        result = ZalMenuExecuteCommand(line.c_str());
    }
    if (result != 0)
        throw ToolError(ExitCode::Failed, where + ": " + explainFailure(loadedLibrary().menus(), line));
}

void SettingsSession::save(const std::string& path)
{
    if (ZalMenuWriteToFile(path.c_str(), nullptr) != 0)
        throw ToolError(ExitCode::Usage, "cannot write the settings file '" + path + "'");
}

} // namespace Zalvoria::Tool
