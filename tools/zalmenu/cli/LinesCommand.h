#pragma once

#include "SharedOptions.h"

namespace Zalvoria::Tool {

// zalmenu lines: the command lines that give a reader in any state the settings of a
// settings file (or the defaults) changed by lines and text options, one a line.
class LinesCommand final : public Subcommand {
public:
    explicit LinesCommand(CLI::App& tool);
    ExitCode run(Console& console) override;

private:
    SetupOptions mSetup;
    std::vector<std::string> mLines;
    SymbologyOption mSymbology;
    bool mLeadIn = false;
};

} // namespace Zalvoria::Tool
