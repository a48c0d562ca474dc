#include "LineExplanation.h"

#include "Messages.h"
#include "ReadableBytes.h"
#include "TextSetting.h"

#include "CommandWords.h"
#include "Limits.h"

namespace Zalvoria::Tool {

namespace {

// The command a failure is about, as far as it can be told, and why it failed.
struct Finding {
    std::string command;
    std::string reason;
};

constexpr size_t kShownCommandLength = 24;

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

std::string upperCase(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return upper;
}

// Whether a menu has a command that `piece` begins with.
bool beginsWithCommand(const SettingsView& settings, std::string_view piece)
{
    for (int32_t menu = 0; menu < settings.menuCount(); ++menu) {
        for (int32_t command = 0; command < settings.commandCount(menu); ++command) {
            const CommandInfo info = settings.command(menu, command);
            const std::string name = std::string(info.prefix) + info.name;
            if (piece.substr(0, name.size()) == name)
                return true;
        }
    }
    return false;
}

// Why no menu knows a command, with a hint for the slips people make: a menu code's
// lead-in copied from a sheet, a command typed in lower case.
std::string unknownCommand(const SettingsView& settings, std::string_view piece)
{
    const std::string_view leadIn = kMenuCodeLeadIn;
    if (piece.size() > leadIn.size() && piece.substr(0, leadIn.size()) == leadIn)
        return say(Message::UnknownCommandLeadIn, {piece.substr(leadIn.size())});
    const std::string upper = upperCase(piece);
    if (upper != piece && beginsWithCommand(settings, upper))
        return say(Message::UnknownCommandCase, {upper});
    return say(Message::UnknownCommand);
}

// A value command's words with its name and range filled in.
std::string withRange(Message message, const SettingsView& settings, const LineFailure& failure)
{
    if (failure.menu < 0 || failure.menu >= settings.menuCount() || failure.command < 0
        || failure.command >= settings.commandCount(failure.menu))
        return say(message, {"the command", "its maximum"});
    const CommandInfo command = settings.command(failure.menu, failure.command);
    return say(message, {std::string(command.prefix) + command.name, std::to_string(command.maximum)});
}

// What the list that an ending command closed has to look like, by the menu's prefix.
std::string listRule(const SettingsView& settings, int32_t menu)
{
    if (menu >= 0 && menu < settings.menuCount() && std::string_view(settings.menuPrefix(menu)) == "GS1")
        return say(Message::AiListRule);
    return say(Message::SymbologyListRule, {knownSymbologies()});
}

// Why a menu did not take the command or refused it, as the failure records it.
Finding explainRefusal(const SettingsView& settings, const LineFailure& failure, std::string_view rest)
{
    const std::string command(rest.substr(0, static_cast<size_t>(failure.length)));
    switch (failure.why) {
    case Refusal::AboveMaximum:
        return {command, withRange(Message::ValueAboveMaximum, settings, failure)};
    case Refusal::NoValue:
        return {command, withRange(Message::ValueMissing, settings, failure)};
    case Refusal::WaitingForBytes:
        return {command, say(Message::MenuWaitsForBytes)};
    case Refusal::NoTextWaiting:
        return {command, say(Message::EntryOutsideText)};
    case Refusal::OddHexDigits:
        return {command, say(Message::EntryOddDigits)};
    case Refusal::EntryTooLong:
        return {command, say(Message::EntryTooLong, {std::to_string(kByteSequenceCapacity)})};
    case Refusal::ListRefused:
        return {command, say(Message::ListRefused, {listRule(settings, failure.menu)})};
    case Refusal::None:
        break;
    }
    if (failure.reason == LineFailure::Reason::Refused)
        return {failure.length > 0 ? command : unrecognisedPiece(rest), say(Message::MenuRefused)};
    const std::string piece = unrecognisedPiece(rest);
    return {piece, unknownCommand(settings, piece)};
}

// What stands where a command should: nothing, a ';' or a '.' that is not the end.
bool explainMissingCommand(std::string_view line, size_t position, std::string_view rest, Finding& finding)
{
    // Only a command is passed over before the next one; anything else before the
    // failure is the line's start or its lead-in.
    const bool afterSemicolon = position > 0 && position <= line.size() && line[position - 1] == ';';
    if (line.empty())
        finding = {"", say(Message::LineEmpty)};
    else if (rest.empty())
        finding = {"", say(afterSemicolon ? Message::NothingAfterSemicolon : Message::NothingAfterLeadIn)};
    else if (rest[0] == ';')
        finding = {"", say(afterSemicolon ? Message::TwoSemicolons : Message::SemicolonFirst)};
    else if (rest[0] == '.')
        finding = {".", say(Message::DotNotLast)};
    else
        return false;
    return true;
}

Finding explain(const LineFailure& failure, const SettingsView& settings, std::string_view line)
{
    const size_t position = failure.position < 0 ? 0 : static_cast<size_t>(failure.position);
    const std::string_view rest = position < line.size() ? line.substr(position) : std::string_view();
    Finding finding;
    switch (failure.reason) {
    case LineFailure::Reason::Unrecognised:
        if (explainMissingCommand(line, position, rest, finding))
            return finding;
        return explainRefusal(settings, failure, rest);
    case LineFailure::Reason::Refused:
        return explainRefusal(settings, failure, rest);
    case LineFailure::Reason::TooManyCommands:
        return {
            unrecognisedPiece(rest), say(Message::TooManyCommands, {std::to_string(kMaxCommandsPerLine)})};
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

std::string explainFailure(const LineFailure& failure, const SettingsView& settings, std::string_view line)
{
    const Finding finding = explain(failure, settings, line);
    return atCommand(finding.command, failure.position, finding.reason);
}

} // namespace Zalvoria::Tool
