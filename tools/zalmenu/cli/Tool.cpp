#include "Tool.h"

#include "BarcodeCommand.h"
#include "CheckCommand.h"
#include "CommandsCommand.h"
#include "DefaultsCommand.h"
#include "ExecCommand.h"
#include "FormatCommand.h"
#include "HelpCommand.h"
#include "LinesCommand.h"
#include "ScanCommand.h"
#include "SheetCommand.h"
#include "ShowCommand.h"
#include "Suggestion.h"

#include "Messages.h"

#include <algorithm>

namespace Zalvoria::Tool {

namespace {

constexpr char kVersionFlag[] = "--version";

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
                "Exit codes: 0 done; 1 a command line or format request failed, an image could not be\n"
                "read or gave no barcode, or check found a line that loads otherwise than it says; 2\n"
                "wrong usage, or a settings file, an output file or a stream that cannot be read or\n"
                "written.");
}

std::vector<std::string> subcommandNames(CLI::App& tool)
{
    std::vector<std::string> names;
    for (const CLI::App* command : tool.get_subcommands({}))
        names.push_back(command->get_name());
    return names;
}

std::string joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : ", ") + word;
    return text;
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

// What the parse left over: an option the command does not have, or an argument it
// takes no more of.
std::string explainExtras(CLI::App& tool)
{
    CLI::App& command = parsedCommand(tool);
    const std::vector<std::string> extras = command.remaining();
    const std::string word = extras.empty() ? std::string() : extras.front();
    if (word.empty() || word[0] != '-')
        return say(Message::UnexpectedArgument, {word, commandPath(tool)});
    const std::string option = word.substr(0, word.find('='));
    std::vector<std::string> candidates = optionNames(command);
    if (&command == &tool)
        candidates.insert(candidates.end(), {kVersionFlag});
    const std::string nearest = nearestWord(option, candidates);
    if (nearest.empty())
        return say(Message::UnknownOptionNoMatch, {option, commandPath(tool)});
    return say(Message::UnknownOption, {option, nearest});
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

int runTool(int argc, char** argv, Console& console)
{
    CLI::App tool;
    // A word that begins with '/' is an argument, a path such as /scans/label.png, on
    // Windows too; subcommands take the setting from the tool when they are made.
    tool.allow_windows_style_options(false);
    setUpTool(tool);
    ExecCommand exec(tool);
    FormatCommand format(tool);
    ShowCommand show(tool);
    CheckCommand check(tool);
    DefaultsCommand defaults(tool);
    CommandsCommand commands(tool);
    LinesCommand lines(tool);
    SheetCommand sheet(tool);
    BarcodeCommand barcode(tool);
    ScanCommand scan(tool);
    std::vector<Subcommand*> all
        = {&exec, &format, &show, &check, &defaults, &commands, &lines, &sheet, &barcode, &scan};
    HelpCommand help(tool);
    all.push_back(&help);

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
    } catch (const CLI::ParseError& error) {
        throw ToolError(ExitCode::Usage, say(Message::UsageHint, {error.what(), commandPath(tool)}));
    }
    if (const CLI::Option* quiet = parsedCommand(tool).get_option_no_throw(kQuietFlag);
        quiet && quiet->count() > 0)
        console.silenceWarnings();
    for (Subcommand* command : all) {
        if (command->selected())
            return static_cast<int>(command->run(console));
    }
    return static_cast<int>(ExitCode::Usage);
}

} // namespace Zalvoria::Tool
