#include "DefaultsCommand.h"

#include "Messages.h"
#include "Session.h"

namespace Zalvoria::Tool {

DefaultsCommand::DefaultsCommand(CLI::App& tool)
    : Subcommand(tool, "defaults", "Write a settings file that holds every default")
    , mOutputOption(mCommand->add_option("-o,--output", mOutput, "File to write (default: standard output)")
                        ->type_name("FILE"))
{
    setExample(*mCommand, "zalmenu defaults -o reader.xml");
}

ExitCode DefaultsCommand::run(Console& console)
{
    Session session;
    if (mOutputOption->count() == 0) {
        std::string text;
        if (Outcome composed = session.saveBytes(text); !composed)
            throw ToolError(ExitCode::Usage, composed.why());
        console.write(text);
        return ExitCode::Done;
    }
    if (mOutput.empty())
        throw ToolError(ExitCode::Usage, "--output: " + say(Message::PathEmpty));
    if (Outcome saved = session.save(mOutput); !saved)
        throw ToolError(ExitCode::Usage, saved.why());
    return ExitCode::Done;
}

} // namespace Zalvoria::Tool
