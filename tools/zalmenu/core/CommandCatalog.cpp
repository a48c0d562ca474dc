#include "CommandCatalog.h"

#include "ReadableBytes.h"

#include "Limits.h"

#include <algorithm>
#include <utility>

namespace Zalvoria::Tool {

namespace {

using Values = std::array<const char*, 4>;
using Op = Operation;
using S = Setting;
constexpr CommandExample kNoExample{TextOption::Prefix, nullptr, nullptr};
constexpr const MenuSpec& kGs1 = kGs1MenuSpec;
constexpr const MenuSpec& kAffix = kAffixMenuSpec;
constexpr const MenuSpec& kKeyboard = kKeyboardMenuSpec;
constexpr const MenuSpec& kDebug = kDebugMenuSpec;

constexpr CommandMeaning value(const MenuSpec& menu, Setting sets, const char* what, Values values)
{
    return {&menu, sets, Op::SetValue, what, values, false, kNoExample};
}

constexpr CommandMeaning action(const MenuSpec& menu, Setting sets, Operation operation, const char* does)
{
    return {&menu, sets, operation, does, {}, false, kNoExample};
}

constexpr CommandMeaning text(
    const MenuSpec& menu, Setting sets, Operation operation, const char* does, CommandExample example)
{
    return {&menu, sets, operation, does, {}, true, example};
}

// Each command's meaning, found by its menu, what it sets and how: in the order of the
// menus' tables.
// clang-format off
constexpr CommandMeaning kMeanings[] = {
    action(kGs1, S::Defaults, Op::RestoreDefaults, "restores every GS1 setting to its default"),
    value(kGs1, S::Gs1Formatting, "GS1 formatting", {"GS1 formatting off: the data passes through unchanged", "GS1 formatting on"}),
    text(kGs1, S::OrderList, Op::SetText, "sets the AI order list: the AIs it names are written first, in its order",
        {TextOption::Order, nullptr, "01,10,17"}),
    text(kGs1, S::OrderList, Op::ClearAll, "empties the AI order list", {TextOption::Order, nullptr, ""}),
    value(kGs1, S::AiStyle, "how AIs are shown",
        {"AIs not written", "AIs as plain digits", "AIs in parentheses", "AIs as XML elements"}),
    text(kGs1, S::Headers, Op::SetText, "sets the header text, written before an AI, of ALL or the listed AIs",
        {TextOption::Header, "ALL", "["}),
    text(kGs1, S::Headers, Op::ClearListed, "empties the header text of ALL or the listed AIs", {TextOption::Header, "10,21", ""}),
    action(kGs1, S::Headers, Op::ClearAll, "empties every header text"),
    text(kGs1, S::Separators, Op::SetText, "sets the separator text, written between an AI and its data, of ALL or the listed AIs",
        {TextOption::Separator, "ALL", ":"}),
    text(kGs1, S::Separators, Op::ClearListed, "empties the separator text of ALL or the listed AIs", {TextOption::Separator, "ALL", ""}),
    action(kGs1, S::Separators, Op::ClearAll, "empties every separator text"),
    text(kGs1, S::Trailers, Op::SetText, "sets the trailer text, written after an AI's data, of ALL or the listed AIs",
        {TextOption::Trailer, "10", "]"}),
    text(kGs1, S::Trailers, Op::ClearListed, "empties the trailer text of ALL or the listed AIs", {TextOption::Trailer, "10", ""}),
    action(kGs1, S::Trailers, Op::ClearAll, "empties every trailer text"),
    value(kGs1, S::HeaderOnFirst, "the header before the first AI",
        {"no header before the first AI", "the header also before the first AI"}),
    value(kGs1, S::TrailerOnLast, "the trailer after the last AI",
        {"no trailer after the last AI", "the trailer also after the last AI"}),
    value(kGs1, S::Fnc1Mode, "what ends a variable-length field that another AI follows",
        {"nothing ends a variable-length field", "GS ends a variable-length field",
            "the FNC1 text ends a variable-length field"}),
    text(kGs1, S::Fnc1Text, Op::SetText, "sets the FNC1 text, which GS1FNCENA2 writes in place of GS", {TextOption::Fnc1, nullptr, "<GS>"}),
    text(kGs1, S::Fnc1Text, Op::ClearAll, "empties the FNC1 text", {TextOption::Fnc1, nullptr, ""}),
    value(kGs1, S::FullDate, "dates", {"a day 00 is left out of dates", "dates always with six digits"}),
    value(kGs1, S::OrderOnly, "which AIs are written", {"every AI is written", "only the AIs of a non-empty order list are written"}),
    value(kGs1, S::GtinMode, "GTIN-only output: only the data of AI 01",
        {"GTIN-only output off", "GTIN-only output, GTIN-13 form", "GTIN-only output, GTIN-14 form"}),
    value(kGs1, S::GtinCheckDigit, "the check digit of GTIN-only output",
        {"GTIN-only output without check digit", "GTIN-only output with check digit"}),
    value(kGs1, S::DecimalPoint, "measures (AIs 310n to 369n)", {"measures without decimal point", "measures with decimal point"}),
    value(kGs1, S::UrlMode, "URL output: AI 8200's data, '/', AI 01's data",
        {"URL output off", "URL output tried after the GTIN form", "URL output tried before the GTIN form"}),

    text(kAffix, S::Prefixes, Op::SetText, "sets the prefix of ALL or the listed symbologies", {TextOption::Prefix, "GS1", "<STX>"}),
    text(kAffix, S::Prefixes, Op::ClearListed, "empties the prefix of ALL or the listed symbologies", {TextOption::Prefix, "QRC,PDF", ""}),
    action(kAffix, S::Prefixes, Op::ClearAll, "empties every prefix"),
    text(kAffix, S::Suffixes, Op::SetText, "sets the suffix of ALL or the listed symbologies", {TextOption::Suffix, "ALL", "<CR><LF>"}),
    text(kAffix, S::Suffixes, Op::ClearListed, "empties the suffix of ALL or the listed symbologies", {TextOption::Suffix, "GS1", ""}),
    action(kAffix, S::Suffixes, Op::ClearAll, "empties every suffix"),

    action(kKeyboard, S::Defaults, Op::RestoreDefaults, "restores the keyboard setting to its default"),
    value(kKeyboard, S::KeyboardSetting, "a keyboard setting the reader keeps; no output depends on it",
        {"keyboard setting 0; no output depends on it", "keyboard setting 1; no output depends on it",
            "keyboard setting 2; no output depends on it"}),

    action(kDebug, S::Defaults, Op::RestoreDefaults, "restores the debug setting to its default"),
    value(kDebug, S::WarnSame, "a switch the reader keeps and saves, which changes no output", {"off", "on"}),
};
// clang-format on

struct MenuHeading {
    const MenuSpec* menu;
    const char* heading;
};

constexpr MenuHeading kHeadings[] = {
    {&kGs1, "GS1 menu: how GS1 data is written"},
    {&kAffix, "Affix menu: what the reader sends before and after the data of GS1 and of each symbology"},
    {&kKeyboard, "Keyboard menu"},
    {&kDebug, "Debug menu: a trace of the commands the reader handles, for finding faults"},
};

struct EntryCommand {
    const char* command;
    const char* does;
};

constexpr EntryCommand kEntryCommands[] = {
    {"K<hex>K",
        "bytes of the sequence a text command waits for, two hexadecimal digits each: K0241K is <STX>A"},
    {"MNUSAV", "ends the sequence and keeps it"},
    {"MNUABT", "ends the sequence and drops it, with the command that asked for it"},
};

constexpr size_t kNameWidth = 16;
constexpr char kIndent[] = "  ";

const char* headingOf(const MenuSpec& menu)
{
    for (const MenuHeading& heading : kHeadings) {
        if (heading.menu == &menu)
            return heading.heading;
    }
    return "Menu";
}

std::string sequenceWords(SequenceKind kind)
{
    switch (kind) {
    case SequenceKind::SymbologyList:
        return "a symbology list (ALL, or names among " + knownSymbologies() + " joined by commas)";
    case SequenceKind::AiList:
        return "an AI list (ALL, or AIs joined by commas)";
    case SequenceKind::OrderList:
        return "a list of AIs joined by commas";
    case SequenceKind::Text:
        break;
    }
    return "a text of up to " + std::to_string(kUserTextMaxLength) + " bytes";
}

bool needsNoQuotes(std::string_view text)
{
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == ','; });
}

// The example as a person types it: --prefix GS1='<STX>'.
std::string typedExample(const CommandExample& example)
{
    std::string typed = std::string(optionName(example.option)) + " ";
    if (example.list)
        typed += std::string(example.list) + "=";
    return typed + (needsNoQuotes(example.text) ? example.text : "'" + std::string(example.text) + "'");
}

// The line an example stands for, composed as the option composes it.
std::string exampleLine(const CommandExample& example, const SettingsView& settings)
{
    const std::string value = example.list ? std::string(example.list) + "=" + example.text : example.text;
    TextSetting setting(example.option, {}, {});
    if (!TextSetting::parse(example.option, value, settings, setting))
        return {};
    return setting.commandLine();
}

std::string row(const std::string& name, const std::string& words)
{
    std::string line = kIndent + name;
    line += name.size() < kNameWidth ? std::string(kNameWidth - name.size(), ' ') : std::string(" ");
    return line + words + "\n";
}

std::string follow(const std::string& words)
{
    return row("", words);
}

CatalogEntry entryOf(const CommandInfo& info)
{
    CatalogEntry entry{std::string(info.prefix) + info.name, info.isValue, info.maximum, info.defaultValue,
        {}, {}, {}, CommandCatalog::find(*info.menu, *info.spec)};
    entry.does = entry.meaning ? entry.meaning->does : "";
    if (entry.isValue) {
        for (int32_t v = 0; v <= entry.maximum; ++v)
            entry.valueMeanings.push_back(CommandCatalog::valueMeaning(info, v));
    }
    for (int32_t i = 0; i < info.sequenceCount; ++i)
        entry.sequences.push_back(info.sequences[i]);
    return entry;
}

std::string describe(const CatalogEntry& entry, const SettingsView& settings)
{
    if (entry.isValue) {
        std::string text = row(entry.command + "n",
            entry.does + " (n: 0 to " + std::to_string(entry.maximum) + ", default "
                + std::to_string(entry.defaultValue) + ")");
        for (size_t v = 0; v < entry.valueMeanings.size(); ++v) {
            if (!entry.valueMeanings[v].empty())
                text += follow("  " + std::to_string(v) + "  " + entry.valueMeanings[v]);
        }
        return text;
    }
    std::string text = row(entry.command, entry.does);
    if (!entry.sequences.empty())
        text += follow("takes " + sequenceWords(entry.sequences[0])
            + (entry.sequences.size() > 1 ? ", then " + sequenceWords(entry.sequences[1]) : ""));
    const CommandMeaning* meaning = entry.meaning;
    if (meaning && meaning->hasExample)
        text += follow("example: " + exampleLine(meaning->example, settings) + "  ("
            + typedExample(meaning->example) + ")");
    return text;
}

} // namespace

const CommandMeaning* CommandCatalog::find(const MenuSpec& menu, const CommandSpec& command)
{
    for (const CommandMeaning& meaning : kMeanings) {
        if (meaning.menu == &menu && meaning.sets == command.sets
            && meaning.operation == operationOf(command))
            return &meaning;
    }
    return nullptr;
}

std::string CommandCatalog::valueMeaning(const CommandInfo& command, int32_t value)
{
    const int32_t maximum = command.maximum;
    // Only a settings file can bring a value the command would refuse.
    if (value < 0 || value > maximum)
        return "outside 0 to " + std::to_string(maximum) + ", as loaded from a settings file";
    const CommandMeaning* meaning = find(*command.menu, *command.spec);
    const auto index = static_cast<size_t>(value);
    if (!meaning || index >= meaning->values.size() || !meaning->values[index])
        return {};
    return meaning->values[index];
}

std::vector<CatalogMenu> CommandCatalog::menus(const SettingsView& settings)
{
    std::vector<CatalogMenu> menus;
    for (int32_t m = 0; m < settings.menuCount(); ++m) {
        if (settings.commandCount(m) == 0)
            continue;
        CatalogMenu menu{settings.menuPrefix(m), headingOf(settings.menuSpec(m)), {}};
        for (int32_t i = 0; i < settings.commandCount(m); ++i)
            menu.commands.push_back(entryOf(settings.command(m, i)));
        menus.push_back(std::move(menu));
    }
    return menus;
}

std::string CommandCatalog::listing(const SettingsView& settings)
{
    std::string text;
    for (const CatalogMenu& menu : menus(settings)) {
        text += std::string(text.empty() ? "" : "\n") + menu.heading + "\n";
        for (const CatalogEntry& entry : menu.commands)
            text += describe(entry, settings);
    }
    text += "\nByte entry: the bytes of a text command's sequences\n";
    for (const EntryCommand& entry : kEntryCommands)
        text += row(entry.command, entry.does);
    return text;
}

} // namespace Zalvoria::Tool
