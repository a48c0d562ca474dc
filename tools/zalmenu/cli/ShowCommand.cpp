#include "ShowCommand.h"

#include "Messages.h"
#include "Session.h"
#include "SettingsReport.h"

namespace Zalvoria::Tool {

ShowCommand::ShowCommand(CLI::App& tool)
    : Subcommand(tool, "show", "Show every setting with its value and meaning")
    , mSettingsOption(
          mCommand->add_option("--settings", mSettings, "Settings file to show (default: every default)")
              ->type_name("FILE"))
{
    addQuietFlag(*mCommand);
    mCommand->footer(
        "Texts are shown as the text options take them: <STX>, <CR><LF>, <AIM>, <0xFF>; 'zalmenu help\n"
        "notation' lists every name.\n\nExample:\n  zalmenu show --settings reader.xml");
}

ExitCode ShowCommand::run(Console& console)
{
    Session session;
    if (mSettingsOption->count() > 0) {
        if (mSettings.empty())
            throw ToolError(ExitCode::Usage, "--settings: " + say(Message::PathEmpty));
        if (Outcome loaded = loadSettingsFile(session, console, mSettings); !loaded)
            throw ToolError(ExitCode::Usage, loaded.why());
    }
    console.write(SettingsReport(session.settings()).text());
    return ExitCode::Done;
}

} // namespace Zalvoria::Tool
