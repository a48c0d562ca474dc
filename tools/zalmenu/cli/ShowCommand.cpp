#include "ShowCommand.h"

#include "SettingsReport.h"
#include "SettingsSession.h"

#include "interface/Library.h"

namespace Zalvoria::Tool {

ShowCommand::ShowCommand(CLI::App& tool)
    : Subcommand(tool, "show", "Show every setting with its value and meaning")
{
    addSettingsOption(*mCommand, mSettings);
    setExample(*mCommand, "zalmenu show --settings reader.xml");
}

ExitCode ShowCommand::run()
{
    SettingsSession session(TraceRoute::Destination::Discard);
    if (!mSettings.empty())
        session.load(mSettings);
    SettingsReport(loadedLibrary()).print(stdout);
    return ExitCode::Done;
}

} // namespace Zalvoria::Tool
