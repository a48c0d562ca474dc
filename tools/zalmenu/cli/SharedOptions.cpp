#include "Arguments.h"

namespace Zalvoria::Tool {

void setUpTool(CLI::App& tool)
{
    tool.name("zalmenu");
    tool.description("Executes barcode-reader command lines, shows what the reader would transmit for GS1 "
                     "data, and shows and writes settings files.");
    tool.set_version_flag("--version", "zalmenu " ZALMENU_VERSION);
    tool.require_subcommand(1);
    tool.footer("Example:\n"
                "  zalmenu format --exec 'GS1AIENA2' '010491234567890410ABC123^17240100'\n"
                "\n"
                "Exit codes: 0 done; 1 a command line or format request failed; 2 wrong usage, or a file\n"
                "that cannot be read or written.");
}

void setExample(CLI::App& command, const std::string& example)
{
    command.footer("Example:\n  " + example);
}

CLI::Option* addSettingsOption(CLI::App& command, std::string& path)
{
    return command.add_option("--settings", path, "Settings file to start from (default: every default)")
        ->type_name("FILE");
}

void addExecOption(CLI::App& command, std::vector<std::string>& lines)
{
    command.add_option("--exec", lines, "Command line to execute first; may be repeated")
        ->type_name("LINE")
        // One line per --exec, so that the data after it stays data.
        ->allow_extra_args(false);
}

void addTraceFlag(CLI::App& command, bool& trace)
{
    command.add_flag("--trace", trace, "Show the debug menu's trace lines on standard error");
}

} // namespace Zalvoria::Tool
