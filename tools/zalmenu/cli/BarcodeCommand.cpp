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
    , mSymbology(*mCommand, "Symbology of the barcode")
{
    mCommand->add_option("-o,--output", mOutput, "File to write: FILE.svg, FILE.png or FILE.pdf")
        ->type_name("FILE")
        ->required();
    mCommand->add_option("LINE", mLine, "Command line, such as 'GS1AIENA3;KBDALT1', without 9900")
        ->type_name("")
        ->required();
    mCommand->footer(
        "The line is executed on every default first; a line the library refuses gets its reason and no "
        "file.\nThe barcode carries 9900 and the line, and is marked as a reader-programming symbol where "
        "the\nsymbology has that mark (Data Matrix, PDF417, Code 128). A PDF is one page the size of the "
        "image,\nits module as a sheet prints it.\n\nExample:\n  zalmenu barcode "
        "--symbology datamatrix -o alt1.png 'KBDALT1'");
}

ExitCode BarcodeCommand::run(Console& console)
{
    const Symbology symbology = mSymbology.symbology();
    const std::string extension = extensionOf(mOutput);
    if (extension != ".svg" && extension != ".png" && extension != ".pdf")
        throw ToolError(ExitCode::Usage, say(Message::OutputKind, {mOutput, ".svg, .png or .pdf"}));
    Session scratch;
    const LineOutcome checked = scratch.execute(mLine);
    for (const std::string& warning : checked.warnings)
        console.warn(warning);
    if (!checked.outcome)
        throw ToolError(ExitCode::Failed, say(Message::NoSymbolWritten, {checked.outcome.why()}));

    ZintRenderer renderer;
    BarcodeShape shape;
    const std::string scanned = kMenuCodeLeadIn + mLine;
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
