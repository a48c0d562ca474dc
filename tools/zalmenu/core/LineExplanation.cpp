#include "FailureExplanation.h"

#include "ReadableBytes.h"

#include "menu/DecoderMenu.h"
#include "menu/MenuCommand.h"
#include "menu/MultiMenu.h"
#include "util/Result.h"

namespace Zalvoria::Tool {

namespace {

using Menu::LineFailure;
using Menu::MenuCommand;
using Menu::MultiMenu;

// The command a failure is about, as far as it can be told, and why it failed.
struct Finding {
    std::string command;
    std::string reason;
};

constexpr size_t kShownCommandLength = 24;
constexpr char kByteEntryOutside[]
    = "a byte entry, but no text command (such as PREBK2 or GS1FNCBK2) is waiting for bytes";

bool startsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

// A command as a message quotes it: readable, and cut when long.
std::string shown(std::string_view command)
{
    if (command.size() <= kShownCommandLength)
        return readable(command);
    return readable(command.substr(0, kShownCommandLength)) + "...";
}

// The text of a command that no menu recognised: up to the next ";".
std::string unrecognisedPiece(std::string_view rest)
{
    return std::string(rest.substr(0, rest.find(';')));
}

std::string range(const MenuCommand& table, int32_t index)
{
    return std::string(table.prefix()) + table.nameAt(index) + " takes 0 to "
        + std::to_string(table.maximumAt(index));
}

// A "K...K" entry, "MNUSAV" or "MNUABT" at the start of the text: its length, else 0.
size_t byteEntryLength(std::string_view rest)
{
    if (startsWith(rest, "MNUSAV") || startsWith(rest, "MNUABT"))
        return 6;
    const size_t close = rest.size() > 1 && rest[0] == 'K' ? rest.find('K', 1) : std::string_view::npos;
    return close == std::string_view::npos ? 0 : close + 1;
}

// What a menu's table makes of the text: a command it knows, one whose value is too
// large, or one whose value is missing.
bool explainByTable(const MenuCommand& original, std::string_view rest, Finding& finding)
{
    MenuCommand table = original; // Search records what it found; the menu's own table stays as it is
    const std::string text(rest);
    char echo[MultiMenu::kEchoCapacity] = {};
    if (table.Search(echo, sizeof echo, text.c_str()) == kSuccess) {
        // Known, yet its menu did not take it: the menu only takes bytes just now.
        finding = {
            echo, "its menu is waiting for the bytes of a text: end that entry with MNUSAV or MNUABT first"};
        return true;
    }
    const int32_t found = table.foundIndex();
    if (found >= 0) {
        finding = {echo, "a value above its maximum (" + range(table, found) + ")"};
        return true;
    }
    for (int32_t i = 0; i < table.count(); ++i) {
        const std::string name = std::string(table.prefix()) + table.nameAt(i);
        if (table.kindAt(i) == Menu::CommandKind::Value && startsWith(rest, name)) {
            finding = {name, "a value is missing (" + range(table, i) + ")"};
            return true;
        }
    }
    return false;
}

Finding explainUnrecognised(const MultiMenu& menus, std::string_view line, std::string_view rest)
{
    if (line.empty())
        return {"", "the line is empty"};
    if (rest.empty())
        return {"", "nothing follows the last ';'"};
    if (rest[0] == ';')
        return {"", "two ';' in a row"};
    if (rest[0] == '.')
        return {".", "a '.' ends a line only as its last character"};
    Finding finding;
    for (int32_t m = 0; m < menus.menuCount(); ++m) {
        const MenuCommand* table = menus.menuAt(m)->commandTable();
        if (table && explainByTable(*table, rest, finding))
            return finding;
    }
    if (const size_t length = byteEntryLength(rest))
        return {std::string(rest.substr(0, length)), kByteEntryOutside};
    return {unrecognisedPiece(rest), "no menu knows it"};
}

// What the list that an ending command closed has to look like, by the menu's prefix.
std::string listRule(const MenuCommand* table)
{
    if (table && std::string_view(table->prefix()) == "GS1")
        return "an AI list is ALL or AIs such as 01,10 (the order list takes no ALL, a text needs AIs that "
               "exist)";
    return "a symbology list is ALL or names among GS1, IDM, QRC and PDF, such as GS1,QRC";
}

Finding explainRefused(const MultiMenu& menus, int32_t menu, std::string_view rest)
{
    const MenuCommand* table
        = menu >= 0 && menu < menus.menuCount() ? menus.menuAt(menu)->commandTable() : nullptr;
    const size_t entry = byteEntryLength(rest);
    const std::string command(rest.substr(0, entry));
    if (entry > 0 && rest[0] == 'K') {
        const bool oddDigits = (entry - 2) % 2 != 0;
        return {command,
            oddDigits ? "a byte entry refused: an odd number of hexadecimal digits"
                      : "a byte entry refused: the text would be longer than 100 bytes"};
    }
    if (entry > 0)
        return {command, "it ended a list or text that was refused: " + listRule(table)};
    Finding finding{unrecognisedPiece(rest), "its menu refused it"};
    if (table) {
        MenuCommand copy = *table;
        char echo[MultiMenu::kEchoCapacity] = {};
        if (copy.Search(echo, sizeof echo, std::string(rest).c_str()) == kSuccess)
            finding.command = echo;
    }
    return finding;
}

Finding explain(const MultiMenu& menus, std::string_view line)
{
    const LineFailure& failure = menus.lastFailure();
    const size_t position = failure.position < 0 ? 0 : static_cast<size_t>(failure.position);
    const std::string_view rest = position < line.size() ? line.substr(position) : std::string_view();
    switch (failure.reason) {
    case LineFailure::Reason::Unrecognised:
        return explainUnrecognised(menus, line, rest);
    case LineFailure::Reason::Refused:
        return explainRefused(menus, failure.menu, rest);
    case LineFailure::Reason::TooManyCommands:
        return {unrecognisedPiece(rest),
            "more than " + std::to_string(MultiMenu::kMaxCommandsPerLine)
                + " commands: it and those after it were not executed"};
    case LineFailure::Reason::MissingLeadIn:
        return {"", "the line does not begin with 9900"};
    case LineFailure::Reason::None:
        break;
    }
    return {"", "the line was not executed"};
}

} // namespace

std::string explainFailure(const MultiMenu& menus, std::string_view line)
{
    const Finding finding = explain(menus, line);
    const int32_t position = menus.lastFailure().position;
    const std::string column = "column " + std::to_string(position < 0 ? 1 : position + 1);
    if (finding.command.empty())
        return column + ": " + finding.reason;
    return "'" + shown(finding.command) + "' at " + column + ": " + finding.reason;
}

} // namespace Zalvoria::Tool
