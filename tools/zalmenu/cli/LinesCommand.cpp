#include "LinesCommand.h"

#include "PlannedLines.h"

#include "Session.h"
#include "ZintRenderer.h"

#include "CommandWords.h"

namespace Zalvoria::Tool {

LinesCommand::LinesCommand(CLI::App& tool)
    : Subcommand(
        tool, "lines", "Print the command lines that give a reader in any state these settings, one a line")
    , mSetup(*mCommand)
    , mSymbology(*mCommand,
          "Split the lines so that each fits one symbol of this symbology with 9900 before it",
          "without it, only the library's limits split them")
{
    mSetup.addExecOption(mLines, "Command line to execute first; may be repeated");
    mCommand->add_flag("--prefix-9900", mLeadIn, "Begin each line with 9900, as a scanned line must");
    mCommand->footer("The first line restores every default (" + SettingsLines::restoreLine()
        + "); then come the value commands\nthat differ from their defaults and one line for each text, "
          "with its byte entries. Executed in order,\nthe lines give the settings file the settings came "
          "from, byte for byte. A setting only a file can hold\n(a value above its maximum, an order list "
          "longer than one byte entry) is named on standard error\nand left out.\n"
        + std::string(kTextNotationHelp)
        + "\n\nExample:\n  zalmenu lines --settings reader.xml --prefix-9900");
}

ExitCode LinesCommand::run(Console& console)
{
    const Symbology symbology = mSymbology.symbology();
    Session session;
    const std::vector<SetupStep> steps = mSetup.compose(session);
    mSetup.load(session, console, false);
    mSetup.run(session, console, steps, false);
    ZintRenderer renderer;
    const SettingsLines plan
        = planLines(session, console, mSymbology.given() ? &renderer : nullptr, symbology);
    for (const PlannedLine& line : plan.lines())
        console.writeLine((mLeadIn ? kMenuCodeLeadIn : "") + line.line);
    return ExitCode::Done;
}

} // namespace Zalvoria::Tool
