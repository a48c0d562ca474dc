#pragma once

#include "SharedOptions.h"

namespace Zalvoria::Tool {

// zalmenu barcode: one symbol that carries 9900 and a command line, made of a LINE and
// text options, once the library has taken the line, as an SVG, PNG or PDF image.
class BarcodeCommand final : public Subcommand {
public:
    explicit BarcodeCommand(CLI::App& tool);
    ExitCode run(Console& console) override;

private:
    SetupOptions mSetup;
    SymbologyOption mSymbology;
    std::string mOutput;
    std::vector<std::string> mLine;
};

} // namespace Zalvoria::Tool
