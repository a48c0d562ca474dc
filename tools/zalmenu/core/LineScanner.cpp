#include "LineScanner.h"

#include "LineExplanation.h"
#include "Messages.h"

#include "interface/Library.h"
#include "interface/Limits.h"
#include "interface/TraceSink.h"
#include "menu/ByteMenuImpl.h"
#include "menu/ByteTextMenu.h"
#include "menu/MenuCommand.h"
#include "util/StringUtil.h"

#include <cstring>
#include <map>
#include <set>

namespace Zalvoria::Tool {

class LineScanner::NullTrace final : public TraceSink {
public:
    void writeLine(const char* /*head*/, const char* /*text*/) override { }
};

namespace {

using Menu::ByteMenuImpl;
constexpr const char* kSave = ByteMenuImpl::kSave;
constexpr const char* kAbort = ByteMenuImpl::kAbort;
constexpr char kEntryLetter = ByteMenuImpl::kEntryLetter;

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

// One line's pass: the warnings so far and the commands seen, by what they set.
class LineScanner::Scan {
public:
    Scan(LineScanner& scanner, const char* line)
        : mScanner(scanner)
        , mMenus(scanner.mMirror->menus())
        , mLine(line)
        , mLength(static_cast<int32_t>(std::strlen(line)))
    {
    }

    // Steps through the line as the container does: each command is offered to the
    // menus in their order with execution off, then executed on the first that took
    // it; the pass stops where the library's will stop.
    std::vector<std::string> run()
    {
        char echo[Menu::MultiMenu::kEchoCapacity];
        bool complete = false;
        for (int32_t p = 0, executed = 0;;) {
            const int32_t menu = findMenuFor(mLine + p, echo);
            const auto length = static_cast<int32_t>(std::strlen(echo));
            if (menu < 0 || length == 0 || length > mLength - p)
                break;
            const bool collecting = textMenu(menu) && textMenu(menu)->entryRunning();
            mMenus.menuAt(menu)->setExecute(true);
            if (mMenus.menuAt(menu)->doCommand(nullptr, 0, echo) != kSuccess)
                break;
            if (collecting)
                observeEntry(menu, echo, p);
            else
                observeCommand(menu, echo, p);
            ++executed;
            const int32_t end = p + length;
            if (end == mLength || (mLine[end] == '.' && end + 1 == mLength)) {
                complete = true;
                break;
            }
            p = mLine[end] == ';' ? end + 1 : end;
            if (executed == Menu::MultiMenu::kMaxCommandsPerLine)
                break;
        }
        if (complete)
            warnOfRunningEntries();
        return std::move(mWarnings);
    }

private:
    int32_t findMenuFor(const char* text, char* echo)
    {
        for (int32_t i = 0; i < mMenus.menuCount(); ++i) {
            echo[0] = '\0';
            mMenus.menuAt(i)->setExecute(false);
            if (mMenus.menuAt(i)->doCommand(echo, Menu::MultiMenu::kEchoCapacity, text) == kSuccess)
                return i;
        }
        echo[0] = '\0';
        return -1;
    }

    // The GS1 and affix menus, whose text commands collect bytes.
    Menu::ByteTextMenu* textMenu(int32_t menu)
    {
        if (menu == 0)
            return &mMenus.gs1Menu();
        if (menu == 1)
            return &mMenus.affixMenu();
        return nullptr;
    }

    void observeCommand(int32_t menu, const char* echo, int32_t position)
    {
        Menu::MenuCommand table = *mMenus.menuAt(menu)->commandTable();
        if (table.Search(nullptr, 0, echo) != kSuccess)
            return;
        const int32_t index = table.foundIndex();
        const std::string command = std::string(table.prefix()) + table.nameAt(index);
        if (textMenu(menu) && textMenu(menu)->entryRunning()) {
            PendingText& pending = mScanner.mPending[menu];
            pending = {};
            pending.count = sequencesOf(command, pending.kinds);
            pending.active = pending.count > 0;
            pending.command = command;
            pending.position = position;
            // A text command without a list sets one thing, whatever its sequence.
            if (pending.active && !isList(pending.kinds[0])) {
                pending.setting = command;
                noteSetting(command, command, position);
            }
            return;
        }
        noteSetting(
            table.kindAt(index) == Menu::CommandKind::Value ? command : std::string(echo), echo, position);
    }

    void observeEntry(int32_t menu, const char* echo, int32_t position)
    {
        PendingText& pending = mScanner.mPending[menu];
        if (std::strcmp(echo, kAbort) == 0) {
            // The dropped command set nothing.
            const auto noted = mSeen.find(pending.setting);
            if (!pending.setting.empty() && noted != mSeen.end() && noted->second == pending.position)
                mSeen.erase(noted);
            pending = {};
            return;
        }
        if (std::strcmp(echo, kSave) == 0) {
            endSequence(pending, echo, position);
        } else if (echo[0] == kEntryLetter) {
            collect(pending, echo, position);
        }
        if (!textMenu(menu)->entryRunning())
            pending = {};
    }

    // The bytes of a K entry, as the entry reads them: a pair that is not two
    // hexadecimal digits stands for 0xFF.
    void collect(PendingText& pending, const char* entry, int32_t position)
    {
        const size_t digits = std::strlen(entry) - 2;
        for (size_t i = 0; i + 1 < digits; i += 2) {
            const int32_t byte = StringUtil::ParseHex(entry + 1 + i, 2);
            if (byte < 0)
                warn(entry, position, say(Message::EntryNotHex, {std::string_view(entry + 1 + i, 2)}));
            pending.bytes += static_cast<char>(byte < 0 ? 0xFF : byte);
        }
    }

    void endSequence(PendingText& pending, const char* echo, int32_t position)
    {
        if (!pending.active || pending.index >= pending.count)
            return;
        const SequenceKind kind = pending.kinds[pending.index];
        if (kind == SequenceKind::Text && pending.bytes.size() > static_cast<size_t>(kUserTextMaxLength))
            warn(echo, position,
                say(Message::TextCut,
                    {pending.command, std::to_string(pending.bytes.size()),
                        std::to_string(kUserTextMaxLength)}));
        if (isList(kind)) {
            pending.setting = pending.command + " " + pending.bytes;
            noteSetting(pending.setting, pending.command, pending.position);
        }
        ++pending.index;
        pending.bytes.clear();
    }

    void warnOfRunningEntries()
    {
        for (int32_t menu = 0; menu < 2; ++menu) {
            const PendingText& pending = mScanner.mPending[menu];
            if (!textMenu(menu)->entryRunning())
                continue;
            const bool known = pending.active && pending.index < pending.count;
            mWarnings.push_back(say(Message::LineEndsInEntry,
                {known ? pending.command : std::string("a text command"),
                    known ? sequenceName(pending.kinds[pending.index]) : std::string("bytes")}));
        }
    }

    // A setting that a command of the line sets, named by `key`: a second command
    // setting it in the same line is worth a word.
    void noteSetting(const std::string& key, const std::string& command, int32_t position)
    {
        const auto [seen, first] = mSeen.emplace(key, position);
        // Once for each setting, however often it comes again.
        if (!first && mRepeated.insert(key).second)
            warn(command, position, say(Message::CommandRepeated, {key, std::to_string(seen->second + 1)}));
    }

    void warn(std::string_view command, int32_t position, const std::string& words)
    {
        mWarnings.push_back(atCommand(command, position, words));
    }

    LineScanner& mScanner;
    Menu::Gs1MultiMenu& mMenus;
    const char* mLine;
    int32_t mLength;
    std::map<std::string, int32_t> mSeen;
    std::set<std::string> mRepeated;
    std::vector<std::string> mWarnings;
};

LineScanner::LineScanner()
    : mTrace(std::make_unique<NullTrace>())
    , mMirror(std::make_unique<Library>(*mTrace))
{
}

LineScanner::~LineScanner() = default;

std::vector<std::string> LineScanner::scan(const std::string& line)
{
    return Scan(*this, line.c_str()).run();
}

} // namespace Zalvoria::Tool
