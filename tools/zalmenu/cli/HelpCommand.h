#pragma once

#include "SharedOptions.h"

namespace Zalvoria::Tool {

// zalmenu help [SUBCOMMAND]: the tool's help, or a subcommand's.
class HelpCommand final : public Subcommand {
public:
    explicit HelpCommand(CLI::App& tool);
    ExitCode run(Console& console) override;

private:
    CLI::App& mTool;
    std::string mSubcommand;
};

} // namespace Zalvoria::Tool
