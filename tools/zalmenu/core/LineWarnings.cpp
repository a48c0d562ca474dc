#include "LineWarnings.h"

#include "LineExplanation.h"
#include "Messages.h"

#include "Limits.h"

#include <utility>

namespace Zalvoria::Tool {

namespace {

bool isList(SequenceKind kind)
{
    return kind == SequenceKind::SymbologyList || kind == SequenceKind::AiList;
}

std::string sequenceName(SequenceKind kind)
{
    switch (kind) {
    case SequenceKind::SymbologyList:
        return "symbology list";
    case SequenceKind::AiList:
        return "AI list";
    case SequenceKind::OrderList:
        return "list of AIs";
    case SequenceKind::Text:
        break;
    }
    return "text";
}

} // namespace

LineWarnings::LineWarnings(SettingsView settings)
    : mSettings(settings)
{
}

void LineWarnings::begin(const std::string& line, int32_t leadIn)
{
    mLine = line;
    mLeadIn = leadIn;
    mSeen.clear();
    mRepeated.clear();
    mWarnings.clear();
}

std::vector<std::string> LineWarnings::take()
{
    return std::move(mWarnings);
}

std::string LineWarnings::nameOf(int32_t menu, int32_t command) const
{
    if (menu < 0 || menu >= mSettings.menuCount() || command < 0 || command >= mSettings.commandCount(menu))
        return {};
    const CommandInfo info = mSettings.command(menu, command);
    return std::string(info.prefix) + info.name;
}

std::string LineWarnings::charactersOf(const ExecutedCommand& command) const
{
    return mLine.substr(static_cast<size_t>(command.position), static_cast<size_t>(command.length));
}

void LineWarnings::executed(const ExecutedCommand& command)
{
    switch (command.entry) {
    case ExecutedCommand::Entry::Bytes:
        return;
    case ExecutedCommand::Entry::Save:
        endSequence(command);
        return;
    case ExecutedCommand::Entry::Abort: {
        // The dropped command set nothing.
        const Pending& pending = mPending[command.menu];
        const auto noted = mSeen.find(pending.setting);
        if (!pending.setting.empty() && noted != mSeen.end() && noted->second == pending.position)
            mSeen.erase(noted);
        mPending.erase(command.menu);
        return;
    }
    case ExecutedCommand::Entry::None:
        break;
    }
    const std::string name = nameOf(command.menu, command.command);
    const int32_t position = columnOf(command.position);
    const CommandInfo info = mSettings.command(command.menu, command.command);
    if (info.sequenceCount > 0) {
        Pending& pending = mPending[command.menu];
        pending = {name, position, {}};
        // A text command without a list sets one thing, whatever its sequence.
        if (!isList(info.sequences[0])) {
            pending.setting = name;
            noteSetting(name, name, position);
        }
        return;
    }
    noteSetting(info.isValue ? name : charactersOf(command), charactersOf(command), position);
}

void LineWarnings::endSequence(const ExecutedCommand& ending)
{
    const auto found = mPending.find(ending.menu);
    if (found == mPending.end())
        return;
    Pending& pending = found->second;
    if (isList(ending.sequence)) {
        pending.setting
            = pending.command + " " + std::string(ending.bytes, static_cast<size_t>(ending.byteCount));
        noteSetting(pending.setting, pending.command, pending.position);
    }
    if (ending.step + 1 >= mSettings.command(ending.menu, ending.textCommand).sequenceCount)
        mPending.erase(found);
}

void LineWarnings::pairNotHexadecimal(const ExecutedCommand& entry, int32_t offset)
{
    warn(charactersOf(entry), columnOf(entry.position),
        say(Message::EntryNotHex, {mLine.substr(static_cast<size_t>(entry.position + offset), 2)}));
}

void LineWarnings::textCut(const ExecutedCommand& ending, int32_t length)
{
    warn(charactersOf(ending), columnOf(ending.position),
        say(Message::TextCut,
            {nameOf(ending.menu, ending.textCommand), std::to_string(length),
                std::to_string(kUserTextMaxLength)}));
}

void LineWarnings::lineEndsInEntry(int32_t menu, int32_t textCommand, int32_t /*step*/, SequenceKind awaited)
{
    mWarnings.push_back(say(Message::LineEndsInEntry, {nameOf(menu, textCommand), sequenceName(awaited)}));
}

void LineWarnings::noteSetting(const std::string& key, const std::string& command, int32_t position)
{
    const auto [seen, first] = mSeen.emplace(key, position);
    // Once for each setting, however often it comes again.
    if (!first && mRepeated.insert(key).second)
        warn(command, position, say(Message::CommandRepeated, {key, std::to_string(seen->second + 1)}));
}

void LineWarnings::warn(const std::string& command, int32_t position, const std::string& words)
{
    mWarnings.push_back(atCommand(command, position, words));
}

} // namespace Zalvoria::Tool
