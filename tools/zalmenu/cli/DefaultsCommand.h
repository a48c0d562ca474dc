#pragma once

#include "SharedOptions.h"

namespace Zalvoria::Tool {

// zalmenu defaults: a settings file that holds every default.
class DefaultsCommand final : public Subcommand {
public:
    explicit DefaultsCommand(CLI::App& tool);
    ExitCode run(Console& console) override;

private:
    std::string mOutput;
    CLI::Option* mOutputOption;
};

} // namespace Zalvoria::Tool
