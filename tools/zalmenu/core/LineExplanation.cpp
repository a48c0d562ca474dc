#include "LineExplanation.h"

#include "Messages.h"
#include "ReadableBytes.h"
#include "TextSetting.h"

#include "menu/ByteEntry.h"
#include "menu/ByteMenuImpl.h"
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

// A value command's words with its name and range filled in.
std::string withRange(Message message, const MenuCommand& table, int32_t index)
{
    return say(
        message, {std::string(table.prefix()) + table.nameAt(index), std::to_string(table.maximumAt(index))});
}

using Menu::ByteMenuImpl;

// A "K...K" entry, "MNUSAV" or "MNUABT" at the start of the text: its length, else 0.
size_t byteEntryLength(std::string_view rest)
{
    for (const std::string_view ending : {ByteMenuImpl::kSave, ByteMenuImpl::kAbort}) {
        if (startsWith(rest, ending))
            return ending.size();
    }
    const size_t close = rest.size() > 1 && rest[0] == ByteMenuImpl::kEntryLetter
        ? rest.find(ByteMenuImpl::kEntryLetter, 1)
        : std::string_view::npos;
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
        finding = {echo, say(Message::MenuWaitsForBytes)};
        return true;
    }
    const int32_t found = table.foundIndex();
    if (found >= 0) {
        finding = {echo, withRange(Message::ValueAboveMaximum, table, found)};
        return true;
    }
    for (int32_t i = 0; i < table.count(); ++i) {
        const std::string name = std::string(table.prefix()) + table.nameAt(i);
        if (table.kindAt(i) == Menu::CommandKind::Value && startsWith(rest, name)) {
            finding = {name, withRange(Message::ValueMissing, table, i)};
            return true;
        }
    }
    return false;
}

Finding explainUnrecognised(
    const MultiMenu& menus, std::string_view line, size_t position, std::string_view rest)
{
    if (line.empty())
        return {"", say(Message::LineEmpty)};
    // Only a command is passed over before the next one; anything else before the
    // failure is the line's start or its lead-in.
    const bool afterSemicolon = position > 0 && position <= line.size() && line[position - 1] == ';';
    if (rest.empty())
        return {"", say(afterSemicolon ? Message::NothingAfterSemicolon : Message::NothingAfterLeadIn)};
    if (rest[0] == ';')
        return {"", say(afterSemicolon ? Message::TwoSemicolons : Message::SemicolonFirst)};
    if (rest[0] == '.')
        return {".", say(Message::DotNotLast)};
    Finding finding;
    for (int32_t m = 0; m < menus.menuCount(); ++m) {
        const MenuCommand* table = menus.menuAt(m)->commandTable();
        if (table && explainByTable(*table, rest, finding))
            return finding;
    }
    if (const size_t length = byteEntryLength(rest))
        return {std::string(rest.substr(0, length)), say(Message::EntryOutsideText)};
    return {unrecognisedPiece(rest), say(Message::UnknownCommand)};
}

// What the list that an ending command closed has to look like, by the menu's prefix.
std::string listRule(const MenuCommand* table)
{
    if (table && std::string_view(table->prefix()) == "GS1")
        return say(Message::AiListRule);
    return say(Message::SymbologyListRule, {knownSymbologies()});
}

Finding explainRefused(const MultiMenu& menus, int32_t menu, std::string_view rest)
{
    const MenuCommand* table
        = menu >= 0 && menu < menus.menuCount() ? menus.menuAt(menu)->commandTable() : nullptr;
    const size_t entry = byteEntryLength(rest);
    const std::string command(rest.substr(0, entry));
    if (entry > 0 && rest[0] == ByteMenuImpl::kEntryLetter) {
        const bool oddDigits = (entry - 2) % 2 != 0;
        return {command,
            oddDigits ? say(Message::EntryOddDigits)
                      : say(Message::EntryTooLong, {std::to_string(Menu::ByteEntry::kCapacity)})};
    }
    if (entry > 0)
        return {command, say(Message::ListRefused, {listRule(table)})};
    Finding finding{unrecognisedPiece(rest), say(Message::MenuRefused)};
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
        return explainUnrecognised(menus, line, position, rest);
    case LineFailure::Reason::Refused:
        return explainRefused(menus, failure.menu, rest);
    case LineFailure::Reason::TooManyCommands:
        return {unrecognisedPiece(rest),
            say(Message::TooManyCommands, {std::to_string(MultiMenu::kMaxCommandsPerLine)})};
    case LineFailure::Reason::MissingLeadIn:
        return {"", say(Message::MissingLeadIn)};
    case LineFailure::Reason::None:
        break;
    }
    return {"", say(Message::LineNotExecuted)};
}

} // namespace

std::string atCommand(std::string_view command, int32_t position, const std::string& words)
{
    const std::string column = std::to_string(position < 0 ? 1 : position + 1);
    if (command.empty())
        return say(Message::AtColumn, {column, words});
    return say(Message::CommandAtColumn, {shown(command), column, words});
}

std::string explainFailure(const MultiMenu& menus, std::string_view line)
{
    const Finding finding = explain(menus, line);
    return atCommand(finding.command, menus.lastFailure().position, finding.reason);
}

} // namespace Zalvoria::Tool
