#include "ScanCommand.h"

#include "IsolatedScan.h"

#include "Messages.h"
#include "ReadableBytes.h"
#include "Session.h"
#include "SettingsReport.h"
#include "SheetOrder.h"
#include "SilentSettings.h"

namespace Zalvoria::Tool {

namespace {

// Names a symbol in messages and output: "label.png: GS1-128", and its place in
// the image when the image holds more than one: "sheet.png #3: QR Code".
std::string placeOf(const std::string& path, size_t index, size_t count, const DecodedBarcode& barcode)
{
    const std::string image = count > 1 ? path + " #" + std::to_string(index + 1) : path;
    return image + ": " + barcode.title;
}

} // namespace

ScanCommand::ScanCommand(CLI::App& tool)
    : Subcommand(tool, "scan", "Read the barcodes of images and do with each what the reader does")
    , mSetup(*mCommand)
{
    mSetup.addExecOption(mLines, "Command line to execute before scanning; may be repeated");
    mCommand
        ->add_flag("--save", mSave,
            "Write the settings that scanned menu codes built to the --settings file, when every image was "
            "read and every line accepted; a file that does not exist is made from every default")
        ->needs(mSetup.settingsOption());
    mRecordSeparator.divert(mSetup);
    mCommand->add_flag("--raw", mRaw,
        "Write the exact bytes the reader sends and nothing else; what menu codes change goes to standard "
        "error; --separator TEXT (without AIS=) adds TEXT after each record sent");
    mSetup.alsoQuiet("also leave out the image and symbology before each output line");
    CLI::Option* symbologies = mCommand
                                   ->add_option("--symbologies", mSymbologyNames,
                                       "Symbologies to look for, joined by commas (" + readSymbologyNames()
                                           + "; default all of them)")
                                   ->type_name("LIST")
                                   ->delimiter(',')
                                   // One list per option, so that the images after it stay images.
                                   ->allow_extra_args(false);
    offerCompletion(symbologies, {Completion::Kind::Words, listedWords(readSymbologyNames())});
    mCommand
        ->add_option("--time-limit", mTimeLimit,
            "Seconds an image may take to be read and searched; one that takes longer is given up, and the "
            "next is read")
        ->type_name("SECONDS")
        ->capture_default_str()
        ->check(CLI::Range(1, 86400).description(""));
    offerCompletion(mCommand->add_option("IMAGE", mImages, "Image to scan: PNG, JPEG, BMP or GIF")
                        ->required()
                        ->type_name(""),
        {Completion::Kind::Images, {}});
    mCommand->footer(
        "Data that begins with 9900 is a menu code: its line is executed as the reader takes it, and the\n"
        "settings it changes are printed. GS1 data is formatted behind the symbol's AIM identifier, other "
        "data\n"
        "framed by its symbology's prefix and suffix. Symbols are read in reading order, the page turned\n"
        "upright as its symbols stand: rows from the top, each from the left. A symbology the reader does\n"
        "not read is named on standard error. An image whose menu codes bring the line that restores every\n"
        "default after others is read out of order: none of its codes is executed.\n"
        "\nExample:\n  zalmenu scan --settings reader.xml --save sheet.png label.png");
}

std::vector<Symbology> ScanCommand::symbologies() const
{
    std::vector<Symbology> only;
    for (const std::string& name : mSymbologyNames) {
        Symbology symbology = Symbology::QrCode;
        if (!readSymbologyByName(name, symbology))
            throw ToolError(
                ExitCode::Usage, say(Message::UnknownReadSymbology, {name, readSymbologyNames()}));
        only.push_back(symbology);
    }
    return only;
}

ExitCode ScanCommand::run(Console& console)
{
    IsolatedScan barcodes(symbologies(), mTimeLimit);
    Session session;
    const std::vector<SetupStep> steps = mSetup.compose(session);
    mRecordSeparator.read(mRaw);
    mSetup.load(session, console, mSave);
    mSetup.run(session, console, steps, false);
    for (const std::string& warning : silentSettings(session.settings()))
        console.warn(warning);

    bool allDone = true;
    for (const std::string& path : mImages) {
        if (!scanImage(session, barcodes, console, path))
            allDone = false;
        // Each image's answer is out, in a pipe or a file, before the next is read.
        console.flush();
    }
    if (!mSave)
        return allDone ? ExitCode::Done : ExitCode::Failed;
    if (!allDone) {
        console.say(say(Message::NotSaved, {mSetup.settingsPath()}));
        return ExitCode::Failed;
    }
    if (Outcome saved = session.save(mSetup.settingsPath()); !saved)
        throw ToolError(ExitCode::Usage, saved.why());
    return ExitCode::Done;
}

bool ScanCommand::scanImage(
    Session& session, IsolatedScan& barcodes, Console& console, const std::string& path)
{
    ImageScan scanned = barcodes.scan(path);
    if (!scanned.outcome) {
        console.say(scanned.outcome.why());
        return false;
    }
    const std::vector<DecodedBarcode>& found = scanned.found;
    std::vector<std::string> data;
    for (const DecodedBarcode& barcode : found)
        data.push_back(barcode.bytes);
    if (Outcome ordered = inSheetOrder(path, data); !ordered) {
        console.say(ordered.why());
        return false;
    }
    bool allAccepted = true;
    size_t taken = 0;
    for (size_t i = 0; i < found.size(); ++i) {
        const std::string where = placeOf(path, i, found.size(), found[i]);
        if (!found[i].readByReader) {
            console.say(where + ": " + say(Message::SymbologyNotRead, {found[i].title}));
            continue;
        }
        ++taken;
        if (!scanSymbol(session, console, where, found[i]))
            allAccepted = false;
    }
    if (taken == 0) {
        if (found.empty())
            console.say(say(Message::NoBarcodeFound, {path}));
        return false;
    }
    return allAccepted;
}

bool ScanCommand::scanSymbol(
    Session& session, Console& console, const std::string& where, const DecodedBarcode& barcode)
{
    const SettingsReport before(session.settings());
    ScanningReader reader(session);
    const ReaderResponse response = reader.read({barcode.bytes, barcode.symbologyIdentifier, barcode.gs1});
    if (mSetup.trace())
        console.trace(session.takeTrace());
    else
        session.takeTrace();
    for (const std::string& warning : response.warnings)
        console.warn(where + ": " + warning);
    if (response.kind == ReaderResponse::Kind::Settings)
        showSettings(console, where, barcode.bytes, before, SettingsReport(session.settings()));
    if (!response.outcome) {
        console.say(where + ": " + response.outcome.why());
        return false;
    }
    if (response.kind == ReaderResponse::Kind::Transmission)
        showTransmission(console, where, response);
    return true;
}

void ScanCommand::showTransmission(Console& console, const std::string& where, const ReaderResponse& response)
{
    if (mRaw) {
        console.write(response.transmitted);
        console.write(mRecordSeparator.bytes());
        return;
    }
    console.writeLine((mSetup.quiet() ? "" : where + ": ") + readable(response.transmitted));
}

// What a menu code changed, as exec prints it; with --raw on standard error, which
// then carries everything but the bytes the reader sends.
void ScanCommand::showSettings(Console& console, const std::string& where, const std::string& line,
    const SettingsReport& before, const SettingsReport& after)
{
    const std::string changes = before.changes(after);
    if (mRaw) {
        console.say(where + ": " + readable(line));
        if (!changes.empty())
            console.trace(changes);
        return;
    }
    if (!mSetup.quiet())
        console.writeLine(where + ": " + readable(line));
    console.write(changes);
}

} // namespace Zalvoria::Tool
