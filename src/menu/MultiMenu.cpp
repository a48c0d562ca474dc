#include "menu/MultiMenu.h"

#include "menu/DecoderMenu.h"
#include "menu/SettingsFile.h"
#include "platform/AtomicFile.h"
#include "platform/FileContents.h"
#include "util/Result.h"
#include "util/StringUtil.h"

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
    if (menu && mCount < kMaxMenus)
        mMenus[mCount++] = menu;
}

int32_t MultiMenu::executeLine(const char* text, int32_t length, const char* savePath)
{
    if (runCommands(text, length) == LineEnd::Failed)
        return kFailure;
    if (mSaveRequested && savePath)
        return writeToFile(savePath);
    return kSuccess;
}

MultiMenu::LineEnd MultiMenu::runCommands(const char* text, int32_t length)
{
    mSaveRequested = false;
    if (!text || length < 0)
        return fail(LineFailure::Reason::Unrecognised, 0);

    int32_t p = 0;
    if (mRequirePrefix) {
        if (!StringUtil::StartsWith(text, kLinePrefix, kLinePrefixLength))
            return fail(LineFailure::Reason::MissingLeadIn, 0);
        p = kLinePrefixLength;
    }

    char echo[kEchoCapacity];
    for (int32_t executed = 0;;) {
        const int32_t l = executeCommandAt(text, p, length, echo);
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
    return LineEnd::Complete;
}

int32_t MultiMenu::executeCommandAt(const char* text, int32_t position, int32_t length, char* echo)
{
    const int32_t menu = findMenuFor(text + position, echo);
    if (menu < 0) {
        fail(LineFailure::Reason::Unrecognised, position);
        return 0;
    }
    // The echo must be a non-empty piece of the line itself, or the loop would
    // stand still or run past the end.
    const int32_t l = StringUtil::Length(echo);
    mMenus[menu]->setExecute(true);
    if (l == 0 || l > length - position || mMenus[menu]->doCommand(nullptr, 0, echo) != kSuccess) {
        fail(LineFailure::Reason::Refused, position, menu);
        return 0;
    }
    return l;
}

int32_t MultiMenu::findMenuFor(const char* text, char* echo)
{
    for (int32_t i = 0; i < mCount; ++i) {
        echo[0] = '\0';
        mMenus[i]->setExecute(false);
        if (mMenus[i]->doCommand(echo, kEchoCapacity, text) == kSuccess)
            return i;
    }
    return -1;
}

MultiMenu::LineEnd MultiMenu::fail(LineFailure::Reason reason, int32_t position, int32_t menu)
{
    mLastFailure = {reason, position, menu};
    return LineEnd::Failed;
}

void MultiMenu::refreshAll()
{
    for (int32_t i = 0; i < mCount; ++i)
        mMenus[i]->refresh();
}

int32_t MultiMenu::loadFromFile(const char* path)
{
    using Step = SettingsFileFailure::Step;
    Platform::FileContents file(mFileBuffer, mFileCapacity);
    if (!file.read(path)) {
        mFileFailure = {file.failedToOpen() ? Step::Open : Step::Read, 0, file.error()};
        return kFailure;
    }
    return loadFromBytes(mFileBuffer, file.length());
}

int32_t MultiMenu::loadFromBytes(const char* bytes, int32_t length)
{
    return SettingsFile(mMenus, mCount, mLineBuffer, mLineCapacity, mFileFailure).load(bytes, length);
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

void MultiMenu::setOptionAll(bool on)
{
    for (int32_t i = 0; i < mCount; ++i)
        mMenus[i]->setOption(on);
}

int32_t MultiMenu::countValueItems() const
{
    int32_t sum = 0;
    for (int32_t i = 0; i < mCount; ++i)
        sum += mMenus[i]->countValueItems();
    return sum;
}

} // namespace Zalvoria::Menu
