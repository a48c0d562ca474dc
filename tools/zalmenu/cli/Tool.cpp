#include "Tool.h"

#include "BarcodeCommand.h"
#include "CheckCommand.h"
#include "CommandsCommand.h"
#include "DefaultsCommand.h"
#include "ExecCommand.h"
#include "Files.h"
#include "FormatCommand.h"
#include "HelpCommand.h"
#include "LinesCommand.h"
#include "ScanCommand.h"
#include "SheetCommand.h"
#include "ShowCommand.h"
#include "Suggestion.h"

#include "Messages.h"
#include "ReadableBytes.h"
#include "WordLists.h"

#include <algorithm>

namespace Zalvoria::Tool {

namespace {

constexpr char kVersionFlag[] = "--version";
constexpr char kSettingsOption[] = "--settings";

std::string exitCodesText()
{
    std::string text = "Exit codes:";
    for (const ExitCodeMeaning& exit : kExitCodeMeanings)
        text += "\n  " + std::to_string(static_cast<int>(exit.code)) + "  " + exit.meaning;
    return text;
}

void setUpTool(CLI::App& tool)
{
    tool.name("zalmenu");
    tool.description(
        "Executes barcode-reader command lines, shows what the reader would transmit for GS1 "
        "data, shows, checks and writes settings files, makes the menu barcodes that give a reader "
        "its settings, and scans images of barcodes as the reader would.");
    tool.set_version_flag(kVersionFlag, "zalmenu " ZALMENU_VERSION);
    tool.require_subcommand(1);
    tool.footer("Every subcommand takes --help. Example:\n"
                "  zalmenu format --suffix GS1='<CR><LF>' '(01)04912345678904(10)ABC123(17)240100'\n"
                "\n"
        + notationListing() + "\n" + exitCodesText());
}

std::vector<std::string> subcommandNames(CLI::App& tool)
{
    std::vector<std::string> names;
    for (const CLI::App* command : tool.get_subcommands({}))
        names.push_back(command->get_name());
    return names;
}

std::vector<std::string> optionNames(const CLI::App& command)
{
    std::vector<std::string> names;
    for (const CLI::Option* option : command.get_options()) {
        for (const std::string& name : option->get_lnames())
            names.push_back("--" + name);
        for (const std::string& name : option->get_snames())
            names.push_back("-" + name);
    }
    return names;
}

// The subcommand being parsed, or the tool itself.
CLI::App& parsedCommand(CLI::App& tool)
{
    const std::vector<CLI::App*> parsed = tool.get_subcommands();
    return parsed.empty() ? tool : *parsed.front();
}

std::string commandPath(CLI::App& tool)
{
    CLI::App& command = parsedCommand(tool);
    return &command == &tool ? tool.get_name() : tool.get_name() + " " + command.get_name();
}

bool hasOption(const CLI::App& command, const std::string& name)
{
    const std::vector<std::string> names = optionNames(command);
    return std::find(names.begin(), names.end(), name) != names.end();
}

// An argument the command takes no more of; a settings file given without its option
// is named as such.
std::string explainArgument(CLI::App& tool, const std::string& word)
{
    CLI::App& command = parsedCommand(tool);
    if (hasOption(command, kSettingsOption) && extensionOf(word) == ".xml")
        return say(Message::SettingsFileWithoutOption, {word, commandPath(tool)});
    return say(Message::UnexpectedArgument, {word, commandPath(tool)});
}

// A short option the command lacks, such as -s: the long options it may stand for,
// which begin with its letter.
std::string explainShortOption(CLI::App& tool, const std::string& option)
{
    std::vector<std::string> meant;
    for (const std::string& name : optionNames(parsedCommand(tool))) {
        if (name.size() > 2 && name[0] == '-' && name[1] == '-' && name[2] == option[1])
            meant.push_back("'" + name + "'");
    }
    if (meant.empty())
        return say(Message::UnknownOptionNoMatch, {option, commandPath(tool)});
    std::string choices = meant.front();
    for (size_t i = 1; i < meant.size(); ++i)
        choices += (i + 1 == meant.size() ? " or " : ", ") + meant[i];
    return say(Message::UnknownShortOption, {option, choices});
}

// What the parse left over: an option the command does not have, or an argument it
// takes no more of.
std::string explainExtras(CLI::App& tool)
{
    CLI::App& command = parsedCommand(tool);
    const std::vector<std::string> extras = command.remaining();
    const std::string word = extras.empty() ? std::string() : extras.front();
    if (word.empty() || word[0] != '-')
        return explainArgument(tool, word);
    const std::string option = word.substr(0, word.find('='));
    if (option.size() == 2 && option[1] != '-')
        return explainShortOption(tool, option);
    std::vector<std::string> candidates = optionNames(command);
    if (&command == &tool)
        candidates.insert(candidates.end(), {kVersionFlag});
    const std::string nearest = nearestWord(option, candidates);
    if (nearest.empty())
        return say(Message::UnknownOptionNoMatch, {option, commandPath(tool)});
    return say(Message::UnknownOption, {option, nearest});
}

// An option that takes one value, given more than once: CLI11 counts it as too many
// values, which says nothing of the repeat.
std::string repeatedOption(CLI::App& tool)
{
    for (const CLI::Option* option : parsedCommand(tool).get_options()) {
        if (option->get_expected_max() == 1 && option->count() > 1 && option->get_lnames().size() > 0)
            return say(Message::OptionRepeated,
                {"--" + option->get_lnames().front(), std::to_string(option->count()), commandPath(tool)});
    }
    return {};
}

bool isSubcommand(CLI::App& tool, const std::string& word)
{
    const std::vector<std::string> names = subcommandNames(tool);
    return std::find(names.begin(), names.end(), word) != names.end();
}

} // namespace

std::string unknownSubcommand(CLI::App& tool, const std::string& word)
{
    std::vector<std::string> candidates = subcommandNames(tool);
    candidates.emplace_back(kVersionFlag);
    const std::string nearest = nearestWord(word, candidates);
    if (nearest.empty())
        return say(Message::UnknownSubcommandNoMatch, {word, joined(subcommandNames(tool))});
    return say(Message::UnknownSubcommand, {word, nearest});
}

CommandTree::CommandTree()
{
    // A word that begins with '/' is an argument, a path such as /scans/label.png, on
    // Windows too; subcommands take the setting from the tool when they are made.
    mTool.allow_windows_style_options(false);
    setUpTool(mTool);
    mCommands.push_back(std::make_unique<ExecCommand>(mTool));
    mCommands.push_back(std::make_unique<FormatCommand>(mTool));
    mCommands.push_back(std::make_unique<ShowCommand>(mTool));
    mCommands.push_back(std::make_unique<CheckCommand>(mTool));
    mCommands.push_back(std::make_unique<DefaultsCommand>(mTool));
    mCommands.push_back(std::make_unique<CommandsCommand>(mTool));
    mCommands.push_back(std::make_unique<LinesCommand>(mTool));
    mCommands.push_back(std::make_unique<SheetCommand>(mTool));
    mCommands.push_back(std::make_unique<BarcodeCommand>(mTool));
    mCommands.push_back(std::make_unique<ScanCommand>(mTool));
    mCommands.push_back(std::make_unique<HelpCommand>(mTool));
}

CommandTree::~CommandTree() = default;

Subcommand* CommandTree::selected() const
{
    for (const auto& command : mCommands) {
        if (command->selected())
            return command.get();
    }
    return nullptr;
}

int runTool(int argc, char** argv, Console& console)
{
    CommandTree tree;
    CLI::App& tool = tree.tool();

    if (argc < 2)
        throw ToolError(ExitCode::Usage, say(Message::SubcommandRequired, {joined(subcommandNames(tool))}));
    const std::string first = argv[1];
    if (!first.empty() && first[0] != '-' && !isSubcommand(tool, first))
        throw ToolError(ExitCode::Usage, unknownSubcommand(tool, first));
    try {
        tool.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        console.write(tool.help());
        return static_cast<int>(ExitCode::Done);
    } catch (const CLI::CallForAllHelp&) {
        console.write(tool.help("", CLI::AppFormatMode::All));
        return static_cast<int>(ExitCode::Done);
    } catch (const CLI::CallForVersion& version) {
        console.writeLine(version.what());
        return static_cast<int>(ExitCode::Done);
    } catch (const CLI::ExtrasError&) {
        throw ToolError(ExitCode::Usage, explainExtras(tool));
    } catch (const CLI::RequiredError& error) {
        // Also what an option alone, with no subcommand, brings.
        if (!tool.remaining().empty())
            throw ToolError(ExitCode::Usage, explainExtras(tool));
        if (tool.get_subcommands().empty())
            throw ToolError(
                ExitCode::Usage, say(Message::SubcommandRequired, {joined(subcommandNames(tool))}));
        throw ToolError(ExitCode::Usage, say(Message::UsageHint, {error.what(), commandPath(tool)}));
    } catch (const CLI::ArgumentMismatch& error) {
        const std::string repeated = repeatedOption(tool);
        throw ToolError(ExitCode::Usage,
            repeated.empty() ? say(Message::UsageHint, {error.what(), commandPath(tool)}) : repeated);
    } catch (const CLI::ParseError& error) {
        throw ToolError(ExitCode::Usage, say(Message::UsageHint, {error.what(), commandPath(tool)}));
    }
    if (const CLI::Option* quiet = parsedCommand(tool).get_option_no_throw(kQuietFlag);
        quiet && quiet->count() > 0)
        console.silenceWarnings();
    Subcommand* selected = tree.selected();
    return static_cast<int>(selected ? selected->run(console) : ExitCode::Usage);
}

} // namespace Zalvoria::Tool
