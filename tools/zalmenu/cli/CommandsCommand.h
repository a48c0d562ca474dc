#pragma once

#include "SharedOptions.h"

namespace Zalvoria::Tool {

// zalmenu commands: every command of every menu with its values, default and
// meaning, and an example of each text command.
class CommandsCommand final : public Subcommand {
public:
    explicit CommandsCommand(CLI::App& tool);
    ExitCode run(Console& console) override;
};

} // namespace Zalvoria::Tool
