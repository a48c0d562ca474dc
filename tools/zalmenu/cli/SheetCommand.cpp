#include "SheetCommand.h"

#include "Files.h"
#include "PlannedLines.h"
#include "SheetDocument.h"
#include "SheetPage.h"

#include "Messages.h"
#include "Session.h"
#include "ZintRenderer.h"

#include "CommandWords.h"

#include <cstdlib>
#include <ctime>

namespace Zalvoria::Tool {

namespace {

enum class SheetKind { Page, Document };

// What the file's name asks for; a name that asks for none ends the tool.
SheetKind sheetKindOf(const std::string& path)
{
    const std::string extension = extensionOf(path);
    if (extension == ".html" || extension == ".htm")
        return SheetKind::Page;
    if (extension == ".svg" || extension == ".png" || extension == ".pdf")
        return SheetKind::Document;
    throw ToolError(ExitCode::Usage, say(Message::OutputKind, {path, ".html, .svg, .png or .pdf"}));
}

// The calendar day of a time, in UTC or in the local zone.
bool dayOf(std::time_t time, bool utc, std::tm& day)
{
#if defined(_WIN32)
    return (utc ? gmtime_s(&day, &time) : localtime_s(&day, &time)) == 0;
#else
    return (utc ? gmtime_r(&time, &day) : localtime_r(&time, &day)) != nullptr;
#endif
}

// Today, or the day SOURCE_DATE_EPOCH names, so that a sheet can be made again the same.
std::string today()
{
    std::time_t now = std::time(nullptr);
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    char* end = nullptr;
    const long long seconds = epoch ? std::strtoll(epoch, &end, 10) : 0;
    const bool fixed = epoch && *epoch != '\0' && end && *end == '\0' && seconds >= 0;
    if (fixed)
        now = static_cast<std::time_t>(seconds);
    std::tm day = {};
    if (!dayOf(now, fixed, day))
        return {};
    char text[16];
    return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d", &day));
}

} // namespace

SheetCommand::SheetCommand(CLI::App& tool)
    : Subcommand(tool, "sheet",
        "Write a menu sheet: the barcodes that give a reader in any state these settings, in order")
    , mSetup(*mCommand)
    , mSymbology(*mCommand, "Symbology of the barcodes")
{
    mSetup.addExecOption(mLines, "Command line to execute first; may be repeated");
    mCommand->add_option("--title", mTitle, "Title of the page (default: " + mTitle + ")")->type_name("TEXT");
    mCommand
        ->add_option("-o,--output", mOutput,
            "File to write: FILE.html a page to print (A4 or Letter), FILE.pdf pages of A4, FILE.svg or "
            "FILE.png one image; each with every barcode, its number, its line and what it sets")
        ->type_name("FILE")
        ->required();
    mCommand->footer(
        "Each barcode carries 9900 and one line of 'zalmenu lines', as a reader takes it, and is marked as "
        "a\nreader-programming symbol where the symbology has that mark (Data Matrix, PDF417, Code 128). The "
        "first\nrestores every default, so the sheet works on a reader in any state. Every form is dated "
        "(SOURCE_DATE_EPOCH\nsets the day), gives each page its title and \"page n of m\", and names what no "
        "barcode can give;\nthe PDF and PNG are drawn in DejaVu Sans, which the tool carries, the SVG asks "
        "for it. The file is\nwritten whole or not at all.\n"
        + std::string(kTextNotationHelp)
        + "\n\nExample:\n  zalmenu sheet --settings reader.xml -o reader-sheet.html");
}

ExitCode SheetCommand::run(Console& console)
{
    const Symbology symbology = mSymbology.symbology();
    const SheetKind kind = sheetKindOf(mOutput);
    Session session;
    const std::vector<SetupStep> steps = mSetup.compose(session);
    mSetup.load(session, console, false);
    mSetup.run(session, console, steps, false);
    ZintRenderer renderer;
    const SettingsLines plan = planLines(session, console, &renderer, symbology);

    std::vector<SheetEntry> entries;
    for (const PlannedLine& line : plan.lines()) {
        SheetEntry entry{kMenuCodeLeadIn + line.line, line.sets, {}};
        if (Outcome rendered = renderer.render(symbology, entry.scanned, entry.shape); !rendered)
            throw ToolError(ExitCode::Usage, rendered.why());
        entries.push_back(std::move(entry));
    }
    SheetHeading heading{mTitle, today(), symbology, {}};
    for (const UnreproducibleSetting& setting : plan.unreproducible())
        heading.leftOut.push_back(leftOutWords(setting));
    const Outcome written = kind == SheetKind::Page ? writeWhole(mOutput, SheetPage::html(heading, entries))
                                                    : SheetDocument(heading, entries).write(mOutput);
    if (!written)
        throw ToolError(ExitCode::Usage, written.why());
    return ExitCode::Done;
}

} // namespace Zalvoria::Tool
