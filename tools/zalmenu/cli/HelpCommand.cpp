#include "HelpCommand.h"

#include "Tool.h"

#include "ReadableBytes.h"

namespace Zalvoria::Tool {

const char kNotationTopic[] = "notation";

HelpCommand::HelpCommand(CLI::App& tool)
    : Subcommand(tool, "help", "Show this help, or a subcommand's")
    , mTool(tool)
{
    CLI::Option* topic = mCommand->add_option("SUBCOMMAND", mSubcommand,
        "The subcommand whose help to show, or 'notation' for how texts and data are written");
    std::vector<std::string> topics;
    for (const CLI::App* command : tool.get_subcommands({}))
        topics.push_back(command->get_name());
    topics.emplace_back(kNotationTopic);
    offerCompletion(topic, {Completion::Kind::Words, topics});
    setExample(*mCommand, "zalmenu help format");
}

ExitCode HelpCommand::run(Console& console)
{
    if (mSubcommand.empty()) {
        console.write(mTool.get_formatter()->make_help(&mTool, mTool.get_name(), CLI::AppFormatMode::Normal));
        return ExitCode::Done;
    }
    if (mSubcommand == kNotationTopic) {
        console.write(notationListing());
        return ExitCode::Done;
    }
    for (CLI::App* command : mTool.get_subcommands({})) {
        if (command->get_name() == mSubcommand) {
            console.write(command->get_formatter()->make_help(
                command, mTool.get_name() + " " + mSubcommand, CLI::AppFormatMode::Normal));
            return ExitCode::Done;
        }
    }
    throw ToolError(ExitCode::Usage, unknownSubcommand(mTool, mSubcommand));
}

} // namespace Zalvoria::Tool
