#include "menu/MultiMenu.h"
#include "interface/CommandWords.h"

#include "interface/Result.h"
#include "menu/DecoderMenu.h"
#include "menu/SettingsFile.h"
#include "platform/AtomicFile.h"
#include "platform/FileContents.h"
#include "util/StringUtil.h"

#include <cstring>

namespace Zalvoria::Menu {

namespace {

constexpr const char* kLinePrefix = kMenuCodeLeadIn;
constexpr int32_t kLinePrefixLength = kMenuCodeLeadInLength;

} // namespace

MultiMenu::MultiMenu(char* lineBuffer, int32_t lineCapacity, char* fileBuffer, int32_t fileCapacity)
    : mLineBuffer(lineBuffer)
    , mLineCapacity(lineBuffer ? lineCapacity : 0)
    , mFileBuffer(fileBuffer)
    , mFileCapacity(fileBuffer ? fileCapacity : 0)
{
}

void MultiMenu::addMenu(DecoderMenu* menu)
{
    // Only the pointer is kept, so the menu must stay alive as long as this object uses it.
    if (menu && mCount < kMaxMenus)
        mMenus[mCount++] = menu;
}

int32_t MultiMenu::executeLine(const char* text, int32_t length, const char* savePath, LineObserver* observer)
{
    if (runCommands(text, length, 0, observer) == LineEnd::Failed)
        return kFailure;
    if (mSaveRequested && savePath)
        return writeToFile(savePath);
    return kSuccess;
}

int32_t MultiMenu::executeMenuCode(const char* text, int32_t length, LineObserver* observer)
{
    mSaveRequested = false;
    if (text && length >= 0 && !StringUtil::StartsWith(text, kLinePrefix, kLinePrefixLength)) {
        fail(LineFailure::Reason::MissingLeadIn, 0);
        return kFailure;
    }
    return runCommands(text, length, kLinePrefixLength, observer) == LineEnd::Failed ? kFailure : kSuccess;
}

MultiMenu::LineEnd MultiMenu::runCommands(
    const char* text, int32_t length, int32_t start, LineObserver* observer)
{
    mSaveRequested = false;
    if (!text || length < 0)
        return fail(LineFailure::Reason::Unrecognised, 0);

    for (int32_t p = start, executed = 0;;) {
        const int32_t l = executeCommandAt(text, p, length, observer);
        if (l == 0)
            return LineEnd::Failed;
        ++executed;

        const int32_t end = p + l;
        if (end == length)
            break;
        if (text[end] == '.' && end + 1 == length) {
            mSaveRequested = true;
            break;
        }
        p = text[end] == ';' ? end + 1 : end;
        // A line that holds more commands than one line may carry has not been
        // executed as a whole.
        if (executed == kMaxCommandsPerLine)
            return fail(LineFailure::Reason::TooManyCommands, p);
    }
    mLastFailure = {};
    if (observer)
        reportWaitingEntries(*observer);
    return LineEnd::Complete;
}

int32_t MultiMenu::executeCommandAt(
    const char* text, int32_t position, int32_t length, LineObserver* observer)
{
    CommandAnswer answer;
    const int32_t menu = findMenuFor(text + position, position, answer);
    if (menu < 0)
        return 0;
    // The command must be a non-empty piece of the line itself, or the loop would
    // stand still or run past the end; it is applied from a copy of its characters.
    const int32_t l = answer.length;
    if (l <= 0 || l >= kEchoCapacity || l > length - position) {
        fail(LineFailure::Reason::Refused, position, menu, CommandAnswer::refused(Refusal::None, 0));
        return 0;
    }
    char echo[kEchoCapacity];
    std::memcpy(echo, text + position, static_cast<size_t>(l));
    echo[l] = '\0';
    ExecutedCommand executed;
    executed.position = position;
    executed.length = l;
    executed.menu = menu;
    executed.command = answer.command;
    CommandReport report(observer, executed);
    const CommandAnswer applied = mMenus[menu]->doCommand(echo, report);
    if (!applied.isTaken()) {
        fail(LineFailure::Reason::Refused, position, menu,
            CommandAnswer::refused(applied.why, l, answer.command));
        return 0;
    }
    if (observer)
        observer->executed(executed);
    return l;
}

namespace {

// Which of two hints names the command better: one from a menu's table beats the mere
// shape of a byte entry.
int32_t weightOf(Refusal hint)
{
    switch (hint) {
    case Refusal::None:
        return 0;
    case Refusal::NoTextWaiting:
        return 1;
    default:
        return 2;
    }
}

} // namespace

int32_t MultiMenu::findMenuFor(const char* text, int32_t position, CommandAnswer& answer)
{
    CommandAnswer hint;
    int32_t hintMenu = -1;
    for (int32_t i = 0; i < mCount; ++i) {
        answer = mMenus[i]->checkCommand(text);
        if (answer.kind == CommandAnswer::Kind::Taken)
            return i;
        if (answer.kind == CommandAnswer::Kind::Refused) {
            fail(LineFailure::Reason::Refused, position, i, answer);
            return -1;
        }
        if (weightOf(answer.why) > weightOf(hint.why)) {
            hint = answer;
            hintMenu = i;
        }
    }
    fail(LineFailure::Reason::Unrecognised, position, hintMenu, hint);
    return -1;
}

void MultiMenu::reportWaitingEntries(LineObserver& observer) const
{
    for (int32_t i = 0; i < mCount; ++i) {
        int32_t command = -1;
        int32_t step = 0;
        SequenceKind kind = SequenceKind::Text;
        if (mMenus[i]->waitsForBytes(command, step, kind))
            observer.lineEndsInEntry(i, command, step, kind);
    }
}

MultiMenu::LineEnd MultiMenu::fail(
    LineFailure::Reason reason, int32_t position, int32_t menu, const CommandAnswer& answer)
{
    mLastFailure = {reason, position, menu, answer.why, answer.length, answer.command};
    return LineEnd::Failed;
}

void MultiMenu::refreshAll()
{
    for (int32_t i = 0; i < mCount; ++i)
        mMenus[i]->refresh();
}

int32_t MultiMenu::loadFromFile(const char* path, LoadObserver* observer)
{
    using Step = SettingsFileFailure::Step;
    Platform::FileContents file(mFileBuffer, mFileCapacity);
    if (!file.read(path)) {
        mFileFailure = {file.failedToOpen() ? Step::Open : Step::Read, 0, file.error()};
        return kFailure;
    }
    return loadFromBytes(mFileBuffer, file.length(), observer);
}

int32_t MultiMenu::loadFromBytes(const char* bytes, int32_t length, LoadObserver* observer)
{
    return SettingsFile(mMenus, mCount, mLineBuffer, mLineCapacity, mFileFailure)
        .load(bytes, length, observer);
}

int32_t MultiMenu::writeToFile(const char* path)
{
    using Step = SettingsFileFailure::Step;
    Platform::AtomicFile file;
    if (!file.create(path)) {
        mFileFailure = {Step::Create, -1, file.error()};
        return kFailure;
    }
    if (writeTo(file) != kSuccess) {
        if (mFileFailure.step == Step::Write)
            mFileFailure.error = file.error();
        return kFailure;
    }
    if (!file.commit()) {
        mFileFailure = {Step::Replace, -1, file.error()};
        return kFailure;
    }
    return kSuccess;
}

int32_t MultiMenu::writeTo(ByteSink& sink)
{
    return SettingsFile(mMenus, mCount, mLineBuffer, mLineCapacity, mFileFailure).write(sink);
}

int32_t MultiMenu::countValueItems() const
{
    int32_t sum = 0;
    for (int32_t i = 0; i < mCount; ++i)
        sum += mMenus[i]->countValueItems();
    return sum;
}

} // namespace Zalvoria::Menu
