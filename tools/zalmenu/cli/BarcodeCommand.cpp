#include "BarcodeCommand.h"

#include "Files.h"
#include "SheetImage.h"

#include "Messages.h"
#include "Session.h"
#include "SettingsLines.h"
#include "ZintRenderer.h"

#include "CommandWords.h"

namespace Zalvoria::Tool {

BarcodeCommand::BarcodeCommand(CLI::App& tool)
    : Subcommand(tool, "barcode", "Write the barcode of one command line, once the library has taken it")
    , mSetup(*mCommand, SetupOptions::Parts::TextsOnly)
    , mSymbology(*mCommand, "Symbology of the barcode")
{
    mCommand->add_option("-o,--output", mOutput, "File to write: FILE.svg, FILE.png or FILE.pdf")
        ->type_name("FILE")
        ->required();
    CLI::Option* line
        = mCommand->add_option("LINE", mLine, "Command line, such as 'GS1AIENA3;KBDALT1', without 9900")
              ->type_name("")
              ->expected(0, 1);
    mSetup.addLines(line, "LINE", false);
    mCommand->footer(
        "The LINE and the text options make one line, in the order given, joined by ';': the barcode sets "
        "them\nall, as the lines 'zalmenu lines' prints for them would one after another. The line is "
        "executed on\nevery default first; a line the library refuses, or one that does not fit one symbol, "
        "gets its reason\nand no file. The barcode carries 9900 and the line, and is marked as a "
        "reader-programming symbol\nwhere the symbology has that mark (Data Matrix, PDF417, Code 128). A PDF "
        "is one page the size of the\nimage, its module as a sheet prints it. A TEXT is written as show "
        "shows "
        "it: <STX>, <CR><LF>, <0xFF>\nor \\xNN for any byte.\n\nExamples:\n  zalmenu barcode --symbology "
        "datamatrix -o alt1.png 'KBDALT1'\n  zalmenu barcode -o suffix.pdf --suffix GS1='<CR>'");
}

ExitCode BarcodeCommand::run(Console& console)
{
    const Symbology symbology = mSymbology.symbology();
    const std::string extension = extensionOf(mOutput);
    if (extension != ".svg" && extension != ".png" && extension != ".pdf")
        throw ToolError(ExitCode::Usage, say(Message::OutputKind, {mOutput, ".svg, .png or .pdf"}));
    Session scratch;
    std::string line;
    for (const SetupStep& step : mSetup.compose(scratch))
        line += (line.empty() ? "" : ";") + step.line;
    if (line.empty())
        throw ToolError(ExitCode::Usage, say(Message::NothingToEncode));
    const LineOutcome checked = scratch.execute(line);
    for (const std::string& warning : checked.warnings)
        console.warn(warning);
    if (!checked.outcome)
        throw ToolError(ExitCode::Failed, say(Message::NoSymbolWritten, {checked.outcome.why()}));

    ZintRenderer renderer;
    BarcodeShape shape;
    const std::string scanned = kMenuCodeLeadIn + line;
    if (Outcome rendered = renderer.render(symbology, scanned, shape); !rendered)
        throw ToolError(ExitCode::Usage,
            say(Message::NoSymbolWritten,
                {"the line does not fit in one " + std::string(symbologyTitle(symbology))
                    + " symbol: " + rendered.why()}));
    if (Outcome written = SheetImage({shape}, {scanned}).write(mOutput, symbology); !written)
        throw ToolError(ExitCode::Usage, written.why());
    return ExitCode::Done;
}

} // namespace Zalvoria::Tool
