#pragma once

#include "RecordSeparator.h"
#include "SharedOptions.h"

#include "BarcodeReader.h"
#include "IsolatedScan.h"
#include "ScanningReader.h"

namespace Zalvoria::Tool {

class SettingsReport;

// zalmenu scan: reads the barcodes of images and does with each what the reader does:
// a menu code changes the settings, and for data it prints what the reader sends.
class ScanCommand final : public Subcommand {
public:
    explicit ScanCommand(CLI::App& tool);
    ExitCode run(Console& console) override;

private:
    // Those --symbologies names; none for every symbology.
    std::vector<Symbology> symbologies() const;
    // Reads every symbol of one image; false when the image gave none.
    bool scanImage(Session& session, IsolatedScan& barcodes, Console& console, const std::string& path);
    // Does with one symbol what the reader does; false when the reader refused it.
    bool scanSymbol(
        Session& session, Console& console, const std::string& where, const DecodedBarcode& barcode);
    void showTransmission(Console& console, const std::string& where, const ReaderResponse& response);
    void showSettings(Console& console, const std::string& where, const std::string& line,
        const SettingsReport& before, const SettingsReport& after);

    SetupOptions mSetup;
    bool mSave = false;
    bool mRaw = false;
    RecordSeparator mRecordSeparator;
    int mTimeLimit = IsolatedScan::kDefaultSeconds;
    std::vector<std::string> mSymbologyNames;
    std::vector<std::string> mLines;
    std::vector<std::string> mImages;
};

} // namespace Zalvoria::Tool
