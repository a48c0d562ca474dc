#pragma once

#include "SharedOptions.h"

namespace Zalvoria::Tool {

// zalmenu exec: executes command lines and text options on a settings file's
// settings (or the defaults), prints the settings they changed, and with --save
// writes them back.
class ExecCommand final : public Subcommand {
public:
    explicit ExecCommand(CLI::App& tool);
    ExitCode run(Console& console) override;

private:
    SetupOptions mSetup;
    bool mSave = false;
    bool mShowLine = false;
    std::vector<std::string> mLines;
};

} // namespace Zalvoria::Tool
