#pragma once

#include "Arguments.h"

namespace Zalvoria::Tool {

// zalmenu exec: executes command lines on a settings file's settings (or the
// defaults), prints the settings they changed, and with --save writes them back.
class ExecCommand final : public Subcommand {
public:
    explicit ExecCommand(CLI::App& tool);
    ExitCode run() override;

private:
    std::string mSettings;
    bool mSave = false;
    bool mTrace = false;
    std::vector<std::string> mLines;
};

} // namespace Zalvoria::Tool
