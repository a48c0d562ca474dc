#include "ExecCommand.h"

#include "SettingsReport.h"
#include "SettingsSession.h"

#include "interface/Library.h"

namespace Zalvoria::Tool {

ExecCommand::ExecCommand(CLI::App& tool)
    : Subcommand(tool, "exec", "Execute command lines and print the settings they change")
{
    CLI::Option* settings = addSettingsOption(*mCommand, mSettings);
    mCommand
        ->add_flag(
            "--save", mSave, "Write the settings back to the --settings file when every line succeeded")
        ->needs(settings);
    addTraceFlag(*mCommand, mTrace);
    mCommand->add_option("LINE", mLines, "Command line, such as 'GS1AIENA3;KBDALT1'")->required();
    setExample(*mCommand, "zalmenu exec --settings reader.xml --save 'GS1AIENA3;KBDALT1'");
}

ExitCode ExecCommand::run()
{
    SettingsSession session(traceDestination(mTrace));
    if (!mSettings.empty())
        session.load(mSettings);
    const SettingsReport before(loadedLibrary());
    session.execute(mLines, "line");
    before.printChanges(SettingsReport(loadedLibrary()), stdout);
    if (mSave)
        session.save(mSettings);
    return ExitCode::Done;
}

} // namespace Zalvoria::Tool
