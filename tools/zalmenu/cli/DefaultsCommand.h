#pragma once

#include "Arguments.h"

namespace Zalvoria::Tool {

// zalmenu defaults: a settings file that holds every default.
class DefaultsCommand final : public Subcommand {
public:
    explicit DefaultsCommand(CLI::App& tool);
    ExitCode run() override;

private:
    std::string mOutput;
};

} // namespace Zalvoria::Tool
