#pragma once

#include "SharedOptions.h"

namespace Zalvoria::Tool {

// zalmenu sheet: a printable menu sheet whose barcodes give a reader in any state the
// settings of a settings file (or the defaults) changed by lines and text options: a
// page of HTML, PDF pages, or one SVG or PNG image, each with the words of every
// barcode.
class SheetCommand final : public Subcommand {
public:
    explicit SheetCommand(CLI::App& tool);
    ExitCode run(Console& console) override;

private:
    SetupOptions mSetup;
    std::vector<std::string> mLines;
    SymbologyOption mSymbology;
    std::string mTitle = "Reader settings";
    std::string mOutput;
};

} // namespace Zalvoria::Tool
