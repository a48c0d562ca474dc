#pragma once

#include "Arguments.h"

namespace Zalvoria::Tool {

// zalmenu show: the settings of a settings file (or the defaults) as a table.
class ShowCommand final : public Subcommand {
public:
    explicit ShowCommand(CLI::App& tool);
    ExitCode run() override;

private:
    std::string mSettings;
};

} // namespace Zalvoria::Tool
