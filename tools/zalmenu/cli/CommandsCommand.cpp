#include "CommandsCommand.h"

#include "CommandCatalog.h"
#include "ReadableBytes.h"
#include "Session.h"

namespace Zalvoria::Tool {

CommandsCommand::CommandsCommand(CLI::App& tool)
    : Subcommand(tool, "commands", "List every command of every menu with its values, default and meaning")
{
    setExample(*mCommand, "zalmenu commands | grep GS1AIENA");
}

ExitCode CommandsCommand::run(Console& console)
{
    // A fresh session's values are the defaults the list gives.
    Session session;
    console.write(CommandCatalog::listing(session.settings()));
    console.write("\n" + notationListing());
    return ExitCode::Done;
}

} // namespace Zalvoria::Tool
