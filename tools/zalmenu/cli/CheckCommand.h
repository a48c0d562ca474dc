#pragma once

#include "SharedOptions.h"

namespace Zalvoria::Tool {

// zalmenu check: a settings file read as the reader reads it, and every line of it
// that loads otherwise than it says.
class CheckCommand final : public Subcommand {
public:
    explicit CheckCommand(CLI::App& tool);
    ExitCode run(Console& console) override;

private:
    std::string mPath;
};

} // namespace Zalvoria::Tool
