#include "SharedOptions.h"

#include "InputLines.h"

#include "Messages.h"
#include "Session.h"
#include "SilentSettings.h"
#include "SystemReason.h"

#include <map>

namespace Zalvoria::Tool {

namespace {

struct TextOptionHelp {
    TextOption option;
    const char* help;
};

constexpr TextOptionHelp kTextOptionHelp[] = {
    {TextOption::Prefix,
        "Set the prefix of the listed symbologies (ALL, or names among GS1, IDM, QRC, PDF joined by "
        "commas) to TEXT; an empty TEXT empties it"},
    {TextOption::Suffix, "Set the suffix of the listed symbologies to TEXT, as --prefix"},
    {TextOption::Header,
        "Set the header text, written before an AI, of ALL or the listed AIs (such as 10,21 or 310n) "
        "to TEXT; an empty TEXT empties it"},
    {TextOption::Separator, "Set the separator text, written between an AI and its data, as --header"},
    {TextOption::Trailer, "Set the trailer text, written after an AI's data, as --header"},
    {TextOption::Fnc1, "Set the FNC1 text, which GS1FNCENA2 writes in place of GS; an empty TEXT empties it"},
    {TextOption::Order,
        "Set the AI order list: these AIs (such as 01,10,17) are written first, in this order; an empty list "
        "empties it"},
};

constexpr char kStandardInputLine[] = "-";
constexpr char kCommentMark = '#';

} // namespace

const char kTextNotationHelp[] = "A TEXT is written as show shows it: <STX>, <CR><LF>, <TAB>, <GS>, <AIM>, "
                                 "<0xFF> or \\xNN for any byte,\n"
                                 "\\\\ for a backslash; 'zalmenu help notation' lists every name.";

namespace {

std::map<const CLI::Option*, Completion>& offeredCompletions()
{
    static std::map<const CLI::Option*, Completion> offered;
    return offered;
}

} // namespace

void offerCompletion(const CLI::Option* option, Completion completion)
{
    offeredCompletions()[option] = std::move(completion);
}

Completion completionOf(const CLI::Option* option)
{
    const auto& offered = offeredCompletions();
    if (const auto found = offered.find(option); found != offered.end())
        return found->second;
    if (option->get_type_name() == "FILE")
        return {Completion::Kind::Files, {}};
    return {};
}

std::vector<std::string> listedWords(const std::string& list)
{
    std::vector<std::string> words;
    for (size_t start = 0; start < list.size();) {
        const size_t comma = list.find(',', start);
        const size_t end = comma == std::string::npos ? list.size() : comma;
        words.push_back(list.substr(start, end - start));
        start = end + 1;
        while (start < list.size() && list[start] == ' ')
            ++start;
    }
    return words;
}

void setExample(CLI::App& command, const std::string& example)
{
    command.footer("Example:\n  " + example);
}

CLI::Option* addQuietFlag(CLI::App& command, const std::string& help)
{
    return command.add_flag(kQuietFlag)
        ->description("Leave out the warnings on standard error, such as a settings file's lines that load "
                      "otherwise than they "
                      "say"
            + help);
}

Outcome loadSettingsFile(Session& session, Console& console, const std::string& path)
{
    const Outcome loaded = session.load(path);
    for (const FileWarning& warning : session.fileWarnings())
        console.warn(say(Message::FileLineOf, {path, std::to_string(warning.line), warning.words}));
    return loaded;
}

SymbologyOption::SymbologyOption(CLI::App& command, const std::string& help, const std::string& usedWithout)
    : mOption(
        command.add_option("--symbology", mName, help + " (" + symbologyNames() + "; " + usedWithout + ")")
            ->type_name("S"))
{
    offerCompletion(mOption, {Completion::Kind::Words, listedWords(symbologyNames())});
}

Symbology SymbologyOption::symbology() const
{
    Symbology symbology = Symbology::QrCode;
    if (!symbologyByName(mName, symbology))
        throw ToolError(ExitCode::Usage, say(Message::UnknownSymbologyName, {mName, symbologyNames()}));
    return symbology;
}

SetupOptions::SetupOptions(CLI::App& command, Parts parts)
    : mCommand(command)
{
    if (parts == Parts::All)
        mSettingsOption
            = command
                  .add_option("--settings", mSettings, "Settings file to start from (default: every default)")
                  ->type_name("FILE");
    for (const TextOptionHelp& text : kTextOptionHelp) {
        const auto index = static_cast<size_t>(text.option);
        mTextOptions[index] = command.add_option(optionName(text.option), mTextValues[index], text.help)
                                  ->type_name(optionForm(text.option))
                                  // One value per option, so that what follows stays what it is.
                                  ->allow_extra_args(false);
    }
    if (parts == Parts::All)
        command.add_flag("--trace", mTrace, "Show the debug menu's trace lines on standard error");
    mQuietFlag = addQuietFlag(command);
}

void SetupOptions::alsoQuiet(const std::string& help)
{
    mQuietFlag->description(mQuietFlag->get_description() + "; " + help);
}

void SetupOptions::addLines(CLI::Option* lines, const std::string& origin, bool dashReadsInput)
{
    mLines = lines;
    mLinesOrigin = origin;
    mDashReadsInput = dashReadsInput;
}

void SetupOptions::addExecOption(std::vector<std::string>& lines, const std::string& help)
{
    CLI::Option* option = mCommand.add_option("--exec", lines, help)
                              ->type_name("LINE")
                              // One line per --exec, so that what follows it stays the
                              // subcommand's positional arguments.
                              ->allow_extra_args(false);
    addLines(option, "--exec line", false);
}

void SetupOptions::divert(
    TextOption option, const std::string& help, std::function<bool(const std::string&)> divert)
{
    const auto index = static_cast<size_t>(option);
    mDiverts[index] = std::move(divert);
    mTextOptions[index]->description(mTextOptions[index]->get_description() + "; " + help);
}

bool SetupOptions::hasSteps() const
{
    if (mLines && mLines->count() > 0)
        return true;
    for (size_t i = 0; i < kTextOptionCount; ++i) {
        for (const std::string& value : mTextValues[i]) {
            if (!(mDiverts[i] && mDiverts[i](value)))
                return true;
        }
    }
    return false;
}

std::vector<SetupStep> SetupOptions::compose(Session& session) const
{
    std::vector<SetupStep> steps;
    // The options' values in the order they were given, each option's own in turn.
    std::map<const CLI::Option*, size_t> taken;
    size_t lineNumber = 0;
    for (const CLI::Option* option : mCommand.parse_order()) {
        const size_t n = taken[option]++;
        if (option == mLines) {
            const std::string& line = option->results().at(n);
            if (mDashReadsInput && line == kStandardInputLine)
                steps.push_back({SetupStep::Kind::StandardInput, line, "", ""});
            else
                steps.push_back(
                    {SetupStep::Kind::Line, line, mLinesOrigin + " " + std::to_string(++lineNumber), ""});
            continue;
        }
        for (size_t i = 0; i < kTextOptionCount; ++i) {
            if (option != mTextOptions[i])
                continue;
            const std::string& value = option->results().at(n);
            if (mDiverts[i] && mDiverts[i](value))
                break;
            const auto kind = static_cast<TextOption>(i);
            TextSetting setting(kind, {}, {});
            if (Outcome read = TextSetting::parse(kind, value, session.settings(), setting); !read)
                throw ToolError(ExitCode::Usage, read.why());
            steps.push_back({SetupStep::Kind::Line, setting.commandLine(),
                std::string(optionName(kind)) + " '" + value + "'", unreachedByAll(setting)});
        }
    }
    return steps;
}

void SetupOptions::load(Session& session, Console& console, bool createMissing) const
{
    if (!mSettingsOption || mSettingsOption->count() == 0)
        return;
    if (mSettings.empty())
        throw ToolError(ExitCode::Usage, "--settings: " + say(Message::PathEmpty));
    if (const std::string foreign = foreignPathReason(mSettings); !foreign.empty())
        throw ToolError(ExitCode::Usage, "--settings: " + foreign);
    const Outcome loaded = loadSettingsFile(session, console, mSettings);
    if (loaded)
        return;
    if (!(createMissing && session.lastLoadFoundNoFile()))
        throw ToolError(ExitCode::Usage, loaded.why());
    console.say(say(Message::StartingFromDefaults, {mSettings}));
}

void SetupOptions::run(
    Session& session, Console& console, const std::vector<SetupStep>& steps, bool showLines) const
{
    for (const SetupStep& step : steps) {
        if (step.kind == SetupStep::Kind::Line) {
            if (!step.warning.empty())
                console.warn(step.origin + ": " + step.warning);
            execute(session, console, step.line, step.origin, showLines);
            continue;
        }
        if (InputLines::fromTerminal())
            console.say(say(Message::ReadingTerminal, {"command lines", InputLines::endKeys()}));
        InputLines lines;
        std::string_view line;
        // Blank lines part groups of command lines, and '#' begins a comment, as in a
        // script; neither begins a command.
        while (lines.next(line)) {
            const size_t first = line.find_first_not_of(" \t");
            if (first != std::string_view::npos && line[first] != kCommentMark)
                execute(session, console, std::string(line),
                    "standard input line " + std::to_string(lines.number()), showLines);
        }
    }
}

void SetupOptions::execute(Session& session, Console& console, const std::string& line,
    const std::string& origin, bool showLine) const
{
    if (showLine)
        console.writeLine(line);
    const LineOutcome result = session.execute(line);
    if (mTrace)
        console.trace(session.takeTrace());
    else
        session.takeTrace();
    const std::string lead = origin + ": ";
    for (const std::string& warning : result.warnings)
        console.warn(lead + warning);
    if (!result.outcome)
        throw ToolError(ExitCode::Failed, origin + ": " + result.outcome.why());
}

} // namespace Zalvoria::Tool
