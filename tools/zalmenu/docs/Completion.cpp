#include "Completion.h"

#include "SharedOptions.h"
#include "WordLists.h"

#include <utility>
#include <vector>

namespace Zalvoria::Tool {

namespace {

// The image files scan reads, by their extensions.
constexpr char kImagePatterns[] = "*.png | *.jpg | *.jpeg | *.gif | *.bmp";

// A word for a bash script, in single quotes.
std::string shellWord(const std::string& word)
{
    std::string out = "'";
    for (const char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::vector<std::string> namesOf(const CLI::Option& option)
{
    std::vector<std::string> names;
    for (const std::string& name : option.get_snames())
        names.push_back("-" + name);
    for (const std::string& name : option.get_lnames())
        names.push_back("--" + name);
    return names;
}

// What bash does to offer a completion of the kind.
std::string offer(const Completion& completion)
{
    switch (completion.kind) {
    case Completion::Kind::Files:
        return "_zalmenu_files";
    case Completion::Kind::Images:
        return "_zalmenu_images";
    case Completion::Kind::Words:
        return "_zalmenu_words " + shellWord(joined(completion.words, " "));
    case Completion::Kind::Nothing:
        break;
    }
    return ":";
}

struct CommandCompletion {
    std::string name;
    std::vector<std::string> options;
    // For each option that takes a value: its "command option" keys, and what is offered.
    std::vector<std::pair<std::string, std::string>> values;
    std::string arguments = ":";
};

CommandCompletion completionOfCommand(const CLI::App& command, const std::string& name)
{
    CommandCompletion out{name, {}, {}};
    for (const CLI::Option* option : command.get_options()) {
        if (option->get_positional()) {
            out.arguments = offer(completionOf(option));
            continue;
        }
        const std::vector<std::string> names = namesOf(*option);
        out.options.insert(out.options.end(), names.begin(), names.end());
        // A flag takes no value.
        if (option->get_items_expected_max() == 0)
            continue;
        std::vector<std::string> keys;
        for (const std::string& each : names)
            keys.push_back(shellWord(name + " " + each));
        out.values.emplace_back(joined(keys, " | "), offer(completionOf(option)));
    }
    return out;
}

constexpr char kHelpers[] = R"(_zalmenu_words()
{
    mapfile -t COMPREPLY < <(compgen -W "$1" -- "$cur")
}

_zalmenu_files()
{
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
}

_zalmenu_images()
{
    compopt -o filenames 2>/dev/null
    local file
    COMPREPLY=()
    while IFS= read -r file; do
        if [[ -d $file ]]; then
            COMPREPLY+=("$file")
            continue
        fi
        case ${file,,} in
        IMAGE_PATTERNS) COMPREPLY+=("$file") ;;
        esac
    done < <(compgen -f -- "$cur")
}

)";

} // namespace

std::string bashCompletion(const CLI::App& tool)
{
    const std::string name = tool.get_name();
    std::vector<CommandCompletion> commands;
    commands.push_back(completionOfCommand(tool, ""));
    std::vector<std::string> subcommands;
    for (const CLI::App* command : tool.get_subcommands({})) {
        subcommands.push_back(command->get_name());
        commands.push_back(completionOfCommand(*command, command->get_name()));
    }

    std::string helpers = kHelpers;
    helpers.replace(helpers.find("IMAGE_PATTERNS"), std::string("IMAGE_PATTERNS").size(), kImagePatterns);
    std::string script
        = "# bash completion for " + name + ", made from its command tree when it was built.\n";
    script += helpers;
    script += "_" + name + "()\n{\n";
    script += "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}\n";
    script += "    local command='' word\n";
    script += "    for word in \"${COMP_WORDS[@]:1:COMP_CWORD-1}\"; do\n";
    script += "        case $word in\n        " + joined(subcommands, " | ") + ")\n";
    script += "            command=$word\n            break\n            ;;\n        esac\n    done\n";
    script += "    COMPREPLY=()\n";
    script += "    # The value of an option.\n    case \"$command $prev\" in\n";
    for (const CommandCompletion& command : commands) {
        for (const auto& [keys, offered] : command.values)
            script += "    " + keys + ")\n        " + offered + "\n        return\n        ;;\n";
    }
    script += "    esac\n";
    script += "    if [[ $cur == -* ]]; then\n        case $command in\n";
    for (const CommandCompletion& command : commands)
        script += "        " + shellWord(command.name) + ") _zalmenu_words "
            + shellWord(joined(command.options, " ")) + " ;;\n";
    script += "        esac\n        return\n    fi\n";
    script += "    case $command in\n";
    // Before a subcommand: the subcommands, and the options of the tool itself.
    std::vector<std::string> first = subcommands;
    first.insert(first.end(), commands.front().options.begin(), commands.front().options.end());
    script += "    '') _zalmenu_words " + shellWord(joined(first, " ")) + " ;;\n";
    for (size_t i = 1; i < commands.size(); ++i)
        script += "    " + shellWord(commands[i].name) + ") " + commands[i].arguments + " ;;\n";
    script += "    esac\n}\n";
    script += "complete -F _" + name + " " + name + "\n";
    return script;
}

} // namespace Zalvoria::Tool
