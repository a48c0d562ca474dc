#include "TextSetting.h"

#include "CommandLineComposer.h"
#include "Digits.h"
#include "Messages.h"
#include "ReadableBytes.h"

#include "AiSyntax.h"

#include <utility>

namespace Zalvoria::Tool {

namespace {

// What an option's list names.
enum class Targets { Symbologies, Ais, None };

// Each option with the menu and the text whose commands it composes.
struct Rule {
    TextOption option;
    const char* name;
    const char* form;
    const MenuSpec& menu;
    Setting text;
    Targets targets;
    const char* example; // a value of the option, for messages
};

constexpr Rule kRules[] = {
    {TextOption::Prefix, "--prefix", "LIST=TEXT", kAffixMenuSpec, Setting::Prefixes, Targets::Symbologies,
        "GS1='<STX>'"},
    {TextOption::Suffix, "--suffix", "LIST=TEXT", kAffixMenuSpec, Setting::Suffixes, Targets::Symbologies,
        "ALL='<CR><LF>'"},
    {TextOption::Header, "--header", "AIS=TEXT", kGs1MenuSpec, Setting::Headers, Targets::Ais, "10,21='['"},
    {TextOption::Separator, "--separator", "AIS=TEXT", kGs1MenuSpec, Setting::Separators, Targets::Ais,
        "ALL=':'"},
    {TextOption::Trailer, "--trailer", "AIS=TEXT", kGs1MenuSpec, Setting::Trailers, Targets::Ais, "10=']'"},
    {TextOption::Fnc1, "--fnc1", "TEXT", kGs1MenuSpec, Setting::Fnc1Text, Targets::None, "'<GS>'"},
    {TextOption::Order, "--order", "AIS", kGs1MenuSpec, Setting::OrderList, Targets::None, "01,10,17"},
};

constexpr char kAll[] = "ALL";

const Rule& ruleOf(TextOption option)
{
    return kRules[static_cast<size_t>(option)];
}

// A command as a line writes it: its menu's prefix and its name.
std::string commandName(const MenuSpec& menu, const CommandSpec* command)
{
    return command ? std::string(menu.prefix) + command->name : std::string();
}

// The command that sets the option's text, and the one that empties it: of the listed
// symbologies or AIs for an option that takes a list, else all of it.
std::string setCommand(const Rule& rule)
{
    return commandName(rule.menu, Zalvoria::setCommandOf(rule.menu, rule.text));
}

std::string clearCommand(const Rule& rule)
{
    return commandName(
        rule.menu, Zalvoria::clearCommandOf(rule.menu, rule.text, rule.targets != Targets::None));
}

} // namespace

std::string knownSymbologies()
{
    std::string list;
    for (int32_t i = 0; i < SettingsView::symbologyCount(); ++i)
        list += (i > 0 ? ", " : "") + std::string(SettingsView::symbologyNameAt(i));
    return list;
}

namespace {

// The AI as a command's list takes it: its digits, or the three digits of a measure
// family written "310n". Empty when the entry is no AI's digits.
std::string aiOfEntry(std::string_view entry)
{
    const bool family = entry.size() == 4 && entry[0] == '3' && entry[3] == 'n';
    const std::string_view digits = family ? entry.substr(0, 3) : entry;
    const int32_t digitCount = aiDigitCount(digits.data(), static_cast<int32_t>(digits.size()));
    const size_t written = family ? 4 : digits.size();
    if (!allDigits(digits) || digitCount < 0 || static_cast<size_t>(digitCount) != written)
        return {};
    return std::string(digits);
}

Outcome checkEntry(std::string_view entry, Targets targets, const SettingsView& settings)
{
    if (entry.empty())
        return Outcome::failure(say(Message::EmptyListEntry));
    if (targets == Targets::Symbologies) {
        if (SettingsView::symbologyCode(entry.data(), static_cast<int32_t>(entry.size())) < 0)
            return Outcome::failure(say(Message::UnknownSymbology, {entry, knownSymbologies()}));
        return {};
    }
    const std::string ai = aiOfEntry(entry);
    if (ai.empty())
        return Outcome::failure(say(Message::NotAnAi, {entry}));
    if (settings.aiPosition(aiValueOf(ai.data(), static_cast<int32_t>(ai.size()))) < 0)
        return Outcome::failure(say(Message::AiUnknown, {entry}));
    return {};
}

// Checks the list and writes it as the command takes it into `list`.
Outcome readList(std::string_view written, Targets targets, const SettingsView& settings, std::string& list)
{
    list.clear();
    if (written == kAll) {
        list = kAll;
        return {};
    }
    size_t names = 0;
    for (size_t start = 0;;) {
        ++names;
        const size_t comma = written.find(',', start);
        const std::string_view entry = written.substr(start, comma - start);
        if (Outcome checked = checkEntry(entry, targets, settings); !checked)
            return checked;
        list += (start > 0 ? "," : "") + (targets == Targets::Ais ? aiOfEntry(entry) : std::string(entry));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if (targets == Targets::Symbologies && names > static_cast<size_t>(kMaxSymbologiesPerList))
        return Outcome::failure(say(Message::TooManySymbologies, {std::to_string(kMaxSymbologiesPerList)}));
    if (list.size() > TextSetting::kMaxListBytes)
        return Outcome::failure(say(
            Message::ListTooLong, {std::to_string(list.size()), std::to_string(TextSetting::kMaxListBytes)}));
    return {};
}

Outcome readText(std::string_view written, std::string& text)
{
    if (Outcome parsed = parseReadable(written, text); !parsed)
        return Outcome::failure(parsed.why());
    if (text.size() > static_cast<size_t>(kUserTextMaxLength))
        return Outcome::failure(
            say(Message::TextTooLong, {std::to_string(text.size()), std::to_string(kUserTextMaxLength)}));
    return {};
}

} // namespace

TextSetting::TextSetting(TextOption option, std::string list, std::string text)
    : mOption(option)
    , mList(std::move(list))
    , mText(std::move(text))
{
}

Outcome TextSetting::parse(TextOption option, std::string_view value, const SettingsView& settings,
    TextSetting& out, Refusal refusal)
{
    Outcome read = parseValue(option, value, settings, out);
    if (read || refusal == Refusal::OfTheField)
        return read;
    return Outcome::failure(
        std::string(ruleOf(option).name) + " '" + std::string(value) + "': " + read.why());
}

Outcome TextSetting::parseValue(
    TextOption option, std::string_view value, const SettingsView& settings, TextSetting& out)
{
    const Rule& rule = ruleOf(option);
    std::string list;
    std::string text;
    if (option == TextOption::Order) {
        if (value == kAll)
            return Outcome::failure(say(Message::OrderNotAll));
        if (!value.empty()) {
            if (Outcome read = readList(value, Targets::Ais, settings, list); !read)
                return read;
        }
    } else if (rule.targets == Targets::None) {
        if (Outcome read = readText(value, text); !read)
            return read;
    } else {
        const size_t equals = value.find('=');
        if (equals == std::string_view::npos)
            return Outcome::failure(say(Message::TextOptionNeedsList,
                {rule.targets == Targets::Ais ? "AIS" : "LIST",
                    std::string(rule.name) + " " + rule.example}));
        if (Outcome read = readList(value.substr(0, equals), rule.targets, settings, list); !read)
            return read;
        if (Outcome read = readText(value.substr(equals + 1), text); !read)
            return read;
    }
    out = TextSetting(option, std::move(list), std::move(text));
    return {};
}

std::string TextSetting::commandLine() const
{
    const Rule& rule = ruleOf(mOption);
    switch (rule.targets) {
    case Targets::None: {
        // The order list is the sequence itself; either way an empty one is emptied.
        const std::string& sequence = mOption == TextOption::Order ? mList : mText;
        if (sequence.empty())
            return clearCommand(rule);
        return CommandLineComposer::withSequences(setCommand(rule), {sequence});
    }
    case Targets::Symbologies:
    case Targets::Ais:
        break;
    }
    if (mText.empty())
        return CommandLineComposer::withSequences(clearCommand(rule), {mList});
    return CommandLineComposer::withSequences(setCommand(rule), {mList, mText});
}

const char* optionName(TextOption option)
{
    return ruleOf(option).name;
}

std::string setCommandName(TextOption option)
{
    return setCommand(ruleOf(option));
}

const CommandSpec* clearSpecOf(TextOption option)
{
    const Rule& rule = ruleOf(option);
    return Zalvoria::clearCommandOf(rule.menu, rule.text, rule.targets != Targets::None);
}

const CommandSpec* setSpecOf(TextOption option)
{
    const Rule& rule = ruleOf(option);
    return Zalvoria::setCommandOf(rule.menu, rule.text);
}

const char* optionForm(TextOption option)
{
    return ruleOf(option).form;
}

bool textOptionOf(std::string_view command, TextOption& option)
{
    for (const Rule& rule : kRules) {
        if (command == setCommand(rule)) {
            option = rule.option;
            return true;
        }
    }
    return false;
}

bool takesList(TextOption option)
{
    return ruleOf(option).targets != Targets::None;
}

} // namespace Zalvoria::Tool
