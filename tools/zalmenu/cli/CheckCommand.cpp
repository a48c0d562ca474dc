#include "CheckCommand.h"

#include "FileExplanation.h"
#include "Messages.h"
#include "Session.h"
#include "SharedOptions.h"

namespace Zalvoria::Tool {

CheckCommand::CheckCommand(CLI::App& tool)
    : Subcommand(
        tool, "check", "List the lines of a settings file that the reader loads otherwise than they say")
{
    offerCompletion(mCommand->add_option("FILE", mPath, "Settings file to check")->required()->type_name(""),
        {Completion::Kind::Files, {}});
    mCommand->footer(
        "Lists, each with its line number and what the reader does with it, every value with blanks, a\n"
        "sign, more digits than the reader keeps or other characters, every hexadecimal digit without a\n"
        "pair or that is none, every element the menus pass over and why, and values that stand one to\n"
        "a line, as an XML pretty-printer writes them.\n"
        "\n"
        "Exit codes: 0 the file loads as it says; 1 a line loads otherwise than it says, or the reader\n"
        "refuses the file; 2 the file cannot be read.\n"
        "\nExample:\n  zalmenu check reader.xml");
}

ExitCode CheckCommand::run(Console& console)
{
    if (mPath.empty())
        throw ToolError(ExitCode::Usage, say(Message::PathEmpty));
    Session session;
    const Outcome loaded = session.load(mPath);
    if (!loaded && fileUnreadable(session.engine().lastFileFailure()))
        throw ToolError(ExitCode::Usage, loaded.why());
    for (const FileWarning& warning : session.fileWarnings())
        console.writeLine(warning.text());
    if (!loaded)
        console.writeLine(say(Message::FileRefused, {loaded.why()}));
    if (!loaded || !session.fileWarnings().empty())
        return ExitCode::Failed;
    console.writeLine(say(Message::FileLoadsAsItSays, {mPath}));
    return ExitCode::Done;
}

} // namespace Zalvoria::Tool
