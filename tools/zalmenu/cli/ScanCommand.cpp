#include "ScanCommand.h"

#include "ImageFile.h"
#include "ZxingReader.h"

#include "Messages.h"
#include "ReadableBytes.h"
#include "Session.h"
#include "SettingsReport.h"

namespace Zalvoria::Tool {

namespace {

// Every symbology the reader looks for, unless --symbologies names some.
const std::vector<ReadSymbology> kReadByDefault = {ReadSymbology::Code128, ReadSymbology::DataMatrix,
    ReadSymbology::QrCode, ReadSymbology::Pdf417, ReadSymbology::EanUpc, ReadSymbology::DataBar};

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
    mCommand->add_flag("--raw", mRaw,
        "Write the exact bytes the reader sends and nothing else; what menu codes change goes to standard "
        "error");
    mCommand->add_flag("--quiet", mQuiet, "Leave out the image and symbology before each output line");
    mCommand
        ->add_option("--symbologies", mSymbologyNames,
            "Symbologies to look for, joined by commas (" + readSymbologyNames() + "; default all of them)")
        ->type_name("LIST")
        ->delimiter(',')
        // One list per option, so that the images after it stay images.
        ->allow_extra_args(false);
    mCommand->add_option("IMAGE", mImages, "Image to scan: PNG, JPEG, BMP or GIF")->required()->type_name("");
    mCommand->footer(
        "Data that begins with 9900 is a menu code: its line is executed as the reader takes it, and the\n"
        "settings it changes are printed. GS1 data is formatted behind the symbol's AIM identifier, other "
        "data\n"
        "framed by its symbology's prefix and suffix. Symbols are read in reading order: rows from the top,\n"
        "each from the left.\n\nExample:\n  zalmenu scan --settings reader.xml --save sheet.png label.png");
}

std::vector<ReadSymbology> ScanCommand::symbologies() const
{
    if (mSymbologyNames.empty())
        return kReadByDefault;
    std::vector<ReadSymbology> only;
    for (const std::string& name : mSymbologyNames) {
        ReadSymbology symbology = ReadSymbology::QrCode;
        if (!readSymbologyByName(name, symbology))
            throw ToolError(
                ExitCode::Usage, say(Message::UnknownReadSymbology, {name, readSymbologyNames()}));
        only.push_back(symbology);
    }
    return only;
}

ExitCode ScanCommand::run(Console& console)
{
    ZxingReader barcodes(symbologies());
    Session session;
    const std::vector<SetupStep> steps = mSetup.compose(session);
    mSetup.load(session, console, mSave);
    mSetup.run(session, console, steps, false);

    bool allDone = true;
    for (const std::string& path : mImages) {
        if (!scanImage(session, barcodes, console, path))
            allDone = false;
        // Whoever reads a pipe sees each image's answer while the next is scanned.
        console.flushIfLive();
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
    Session& session, BarcodeReader& barcodes, Console& console, const std::string& path)
{
    GreyImage image;
    if (Outcome loaded = ImageFile::load(path, image); !loaded) {
        console.say(loaded.why());
        return false;
    }
    const std::vector<DecodedBarcode> found = barcodes.read(image);
    if (found.empty()) {
        console.say(say(Message::NoBarcodeFound, {path}));
        return false;
    }
    bool allAccepted = true;
    for (size_t i = 0; i < found.size(); ++i) {
        if (!scanSymbol(session, console, placeOf(path, i, found.size(), found[i]), found[i]))
            allAccepted = false;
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
        return;
    }
    console.writeLine((mQuiet ? "" : where + ": ") + readable(response.transmitted));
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
    if (!mQuiet)
        console.writeLine(where + ": " + readable(line));
    console.write(changes);
}

} // namespace Zalvoria::Tool
