#include "ExecCommand.h"

#include "Messages.h"
#include "Session.h"
#include "SettingsReport.h"
#include "SilentSettings.h"

namespace Zalvoria::Tool {

ExecCommand::ExecCommand(CLI::App& tool)
    : Subcommand(tool, "exec", "Execute command lines and text options, and print the settings they change")
    , mSetup(*mCommand)
{
    mCommand
        ->add_flag("--save", mSave,
            "Write the settings to the --settings file when every line succeeded; a file that does not exist "
            "is made from every default")
        ->needs(mSetup.settingsOption());
    mCommand->add_flag("--show-line", mShowLine, "Print each command line before it is executed");
    CLI::Option* lines
        = mCommand
              ->add_option("LINE", mLines,
                  "Command line, such as 'GS1AIENA3;KBDALT1'; '-' reads command lines from standard input, "
                  "passing over blank lines and comments that begin with #")
              ->type_name("");
    mSetup.addLines(lines, "line", true);
    mCommand->footer("Lines and text options are executed in the order given.\n"
        + std::string(kTextNotationHelp)
        + "\n\nExample:\n  zalmenu exec --settings reader.xml --save --prefix GS1='<STX>' "
          "--suffix GS1='<CR><LF>' 'GS1AIENA3'");
}

ExitCode ExecCommand::run(Console& console)
{
    if (!mSetup.hasSteps())
        throw ToolError(ExitCode::Usage, say(Message::NothingToExecute));
    // The settings are saved when every line succeeded, though their report may not
    // reach standard output.
    if (mSave)
        console.holdOutputFailures();
    Session session;
    const std::vector<SetupStep> steps = mSetup.compose(session);
    mSetup.load(session, console, mSave);
    const SettingsReport before(session.settings());
    const std::vector<std::string> silentBefore = silentSettings(session.settings());
    try {
        mSetup.run(session, console, steps, mShowLine);
    } catch (const ToolError& error) {
        if (!mSave)
            throw;
        // The file was to be written, and may have been promised: say that it is not.
        console.say(error.what());
        console.say(say(Message::LineFailedNotSaved, {mSetup.settingsPath()}));
        return error.code();
    }
    console.write(before.changes(SettingsReport(session.settings())));
    for (const std::string& warning : newSilentSettings(silentBefore, session.settings()))
        console.warn(warning);
    if (mSave) {
        if (Outcome saved = session.save(mSetup.settingsPath()); !saved)
            throw ToolError(ExitCode::Usage, saved.why());
        try {
            console.finish();
        } catch (const ToolError& error) {
            console.say(error.what());
            console.say(say(Message::SavedDespiteOutput, {mSetup.settingsPath()}));
            return error.code();
        }
    }
    return ExitCode::Done;
}

} // namespace Zalvoria::Tool
