// zalmenu: executes command lines, formats GS1 data and shows settings from a shell,
// through the library's C functions as any host would.
#include "Arguments.h"
#include "DefaultsCommand.h"
#include "ExecCommand.h"
#include "FormatCommand.h"
#include "ShowCommand.h"

#include <cstdio>
#include <exception>

using namespace Zalvoria::Tool;

namespace {

int fail(ExitCode code, const char* message)
{
    std::fflush(stdout);
    std::fprintf(stderr, "zalmenu: %s\n", message);
    return static_cast<int>(code);
}

int runTool(int argc, char** argv)
{
    CLI::App tool;
    setUpTool(tool);
    ExecCommand exec(tool);
    FormatCommand format(tool);
    ShowCommand show(tool);
    DefaultsCommand defaults(tool);
    Subcommand* const commands[] = {&exec, &format, &show, &defaults};

    try {
        tool.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and --version end the parse as well, with the code 0.
        return tool.exit(error) == 0 ? static_cast<int>(ExitCode::Done) : static_cast<int>(ExitCode::Usage);
    }
    for (Subcommand* command : commands) {
        if (command->selected())
            return static_cast<int>(command->run());
    }
    return static_cast<int>(ExitCode::Usage);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return runTool(argc, argv);
    } catch (const ToolError& error) {
        return fail(error.code(), error.what());
    } catch (const std::exception& error) {
        // Such as a scratch directory that cannot be found.
        return fail(ExitCode::Usage, error.what());
    }
}
