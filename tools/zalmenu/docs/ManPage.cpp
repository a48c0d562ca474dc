#include "ManPage.h"

#include "Roff.h"
#include "ToolError.h"

#include "ReadableBytes.h"

#include <vector>

namespace Zalvoria::Tool {

namespace {

constexpr char kSummary[]
    = "set up barcode readers: run their command lines, see what they send, write their "
      "settings files and menu sheets, scan labels";

// What a settings file is, for a reader of the page who has one in hand.
constexpr const char* kSettingsFile[] = {
    "A settings file holds every setting of a reader's menus as the configuration program writes it: a first "
    "line that declares XML in Shift-JIS, a <ZalMenu> element, then one line for each group of settings, "
    "such as <GS1 cm=\"AIENA\">2</GS1> for a value and <UNM cm=\"SUFBK2\"><KK cm=\"GS1\">0D0A</KK></UNM> "
    "for a text in hexadecimal. Lines end in CR LF.",
    "The tool reads a file exactly as the reader does, whatever the file says: a value with spaces around "
    "it, a negative or overflowing value, an odd hexadecimal digit and a line that no menu knows are taken "
    "the reader's way. The tool writes files byte for byte as the configuration program does, whole or not "
    "at all, so that a save that fails leaves the old file.",
    "defaults writes a file of every default; exec --save and scan --save write what their lines set; "
    "--settings FILE starts any subcommand from a file.",
};

// A day's work with a reader, command by command.
constexpr const char* kWorkflow[] = {
    "zalmenu defaults -o reader.xml",
    "zalmenu exec --settings reader.xml --save --suffix GS1='<CR><LF>' GS1AIENA2",
    "zalmenu show --settings reader.xml",
    "zalmenu check reader.xml",
    "zalmenu format --settings reader.xml '(01)09506000134352(17)261231(10)LOT4711'",
    "zalmenu sheet --settings reader.xml -o reader-sheet.pdf",
    "zalmenu scan --settings reader.xml label.jpg",
};
constexpr char kWorkflowText[]
    = "A settings file of every default is made, a suffix and the AI style are set and saved, the settings "
      "are listed, the file is checked for lines the reader would load otherwise than they say (after an "
      "edit by hand), a label's data is shown as the reader would send it, the menu sheet that gives a "
      "reader "
      "these settings is written as PDF pages to print, and a photograph of a label is read as the reader "
      "would read it.";

std::string bold(std::string_view text)
{
    return "\\fB" + roff(text) + "\\fR";
}

std::string italic(std::string_view text)
{
    return "\\fI" + roff(text) + "\\fR";
}

// "-o, --output FILE", as the help names an option.
std::string optionHeading(const CLI::Option& option)
{
    std::string names;
    for (const std::string& name : option.get_snames())
        names += (names.empty() ? "-" : ", -") + name;
    for (const std::string& name : option.get_lnames())
        names += (names.empty() ? "--" : ", --") + name;
    if (names.empty())
        names = option.get_name();
    std::string heading = bold(names);
    if (!option.get_type_name().empty())
        heading += " " + italic(option.get_type_name());
    if (option.get_items_expected_max() > 1 || option.get_expected_max() > 1)
        heading += " ...";
    return heading;
}

std::string optionEntry(const CLI::Option& option)
{
    std::string description = option.get_description();
    if (!option.get_default_str().empty())
        description += " (default: " + option.get_default_str() + ")";
    if (option.get_required())
        description += "; required";
    return ".TP\n" + optionHeading(option) + "\n" + roff(description) + "\n";
}

// A help text's paragraphs: lines of a paragraph joined, an example kept as it is.
std::string paragraphs(const std::string& text)
{
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\n\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        start = end + 2;
        const size_t example = paragraph.find("Example:\n");
        if (example == 0) {
            out += ".PP\n" + bold("Example:") + "\n.RS\n.nf\n";
            std::string lines = paragraph.substr(std::string("Example:\n").size());
            for (size_t at = 0; at < lines.size();) {
                size_t lineEnd = lines.find('\n', at);
                if (lineEnd == std::string::npos)
                    lineEnd = lines.size();
                std::string line = lines.substr(at, lineEnd - at);
                line.erase(0, line.find_first_not_of(' '));
                out += roff(line) + "\n";
                at = lineEnd + 1;
            }
            out += ".fi\n.RE\n";
            continue;
        }
        std::string joined = paragraph;
        for (char& c : joined) {
            if (c == '\n')
                c = ' ';
        }
        out += ".PP\n" + roff(joined) + "\n";
    }
    return out;
}

std::string usageOf(const CLI::App& command, const std::string& name)
{
    std::string usage = CLI::Formatter().make_usage(&command, name);
    const std::string lead = "Usage: ";
    if (usage.compare(0, lead.size(), lead) == 0)
        usage.erase(0, lead.size());
    while (!usage.empty() && usage.back() == '\n')
        usage.pop_back();
    return usage;
}

std::string commandSection(const CLI::App& command, const std::string& toolName)
{
    const std::string name = toolName + " " + command.get_name();
    std::string out
        = ".SS \"" + roff(usageOf(command, name)) + "\"\n" + roff(command.get_description()) + "\n";
    std::vector<const CLI::Option*> positionals;
    std::vector<const CLI::Option*> options;
    for (const CLI::Option* option : command.get_options())
        (option->get_positional() ? positionals : options).push_back(option);
    for (const auto* list : {&positionals, &options}) {
        if (list->empty())
            continue;
        out += ".PP\n" + bold(list == &positionals ? "Arguments:" : "Options:") + "\n.RS\n";
        for (const CLI::Option* option : *list)
            out += optionEntry(*option);
        out += ".RE\n";
    }
    return out + paragraphs(command.get_footer());
}

std::string notationSection()
{
    std::string out = ".SH TEXT NOTATION\n" + roff(kNotationHeading) + "\n";
    for (const NotationRow& row : notationRows()) {
        out += ".TP\n" + bold(row.written) + "\n" + roff(row.meaning) + "\n";
        if (!row.names.empty())
            out += ".br\n" + roff(row.names) + "\n";
    }
    return out + ".PP\n" + roff(kNotationClosing) + "\n";
}

std::string proseSection(const char* heading, const std::vector<std::string>& texts)
{
    std::string out = std::string(".SH ") + heading + "\n";
    for (size_t i = 0; i < texts.size(); ++i)
        out += (i == 0 ? "" : ".PP\n") + roff(texts[i]) + "\n";
    return out;
}

std::string workflowSection()
{
    std::string out = ".SH WORKFLOW\n" + roff(kWorkflowText) + "\n.PP\n.RS\n.nf\n";
    for (const char* line : kWorkflow)
        out += roff(line) + "\n";
    return out + ".fi\n.RE\n";
}

std::string exitSection()
{
    std::string out = ".SH EXIT STATUS\n";
    for (const ExitCodeMeaning& exit : kExitCodeMeanings)
        out += ".TP\n" + bold(std::to_string(static_cast<int>(exit.code))) + "\n" + roff(exit.meaning) + "\n";
    return out;
}

} // namespace

std::string manPage(const CLI::App& tool, const std::string& version, const std::string& date)
{
    const std::string name = tool.get_name();
    std::string page
        = ".\\\" Made from the command tree of " + name + " " + version + " when it was built.\n";
    page += ".TH ZALMENU 1 \"" + date + "\" \"" + name + " " + version + "\" \"User Commands\"\n";
    page += ".SH NAME\n" + name + " \\- " + roff(kSummary) + "\n";
    page += ".SH SYNOPSIS\n.nf\n";
    for (const CLI::App* command : tool.get_subcommands({}))
        page += roff(usageOf(*command, name + " " + command->get_name())) + "\n";
    page += ".fi\n.SH DESCRIPTION\n" + roff(tool.get_description()) + "\n";
    page += ".PP\nEvery subcommand takes " + bold("--help") + "; " + bold(name + " --version")
        + " names the version.\n";
    page += ".SH COMMANDS\n";
    for (const CLI::App* command : tool.get_subcommands({}))
        page += commandSection(*command, name);
    page += notationSection();
    page += proseSection("SETTINGS FILE", {std::begin(kSettingsFile), std::end(kSettingsFile)});
    page += workflowSection();
    page += exitSection();
    return page;
}

} // namespace Zalvoria::Tool
