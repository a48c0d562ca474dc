#pragma once

#include "SharedOptions.h"

namespace Zalvoria::Tool {

// The help topic that is no subcommand: how texts and data are written.
extern const char kNotationTopic[];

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
