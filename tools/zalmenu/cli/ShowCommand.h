#pragma once

#include "SharedOptions.h"

namespace Zalvoria::Tool {

// zalmenu show: the settings of a settings file (or the defaults) as a table.
class ShowCommand final : public Subcommand {
public:
    explicit ShowCommand(CLI::App& tool);
    ExitCode run(Console& console) override;

private:
    std::string mSettings;
    CLI::Option* mSettingsOption;
};

} // namespace Zalvoria::Tool
