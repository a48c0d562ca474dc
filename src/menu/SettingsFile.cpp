#include "menu/SettingsFile.h"

#include "interface/Result.h"
#include "menu/DecoderMenu.h"
#include "menu/FileLines.h"
#include "util/StringUtil.h"

#include <cstring>

namespace Zalvoria::Menu {

namespace {

constexpr char kLineEnd[] = "\r\n";

} // namespace

SettingsFile::SettingsFile(DecoderMenu* const* menus, int32_t count, char* lineBuffer, int32_t lineCapacity,
    SettingsFileFailure& failure)
    : mMenus(menus)
    , mCount(count)
    , mLineBuffer(lineBuffer)
    , mLineCapacity(lineBuffer ? lineCapacity : 0)
    , mFailure(failure)
{
}

int32_t SettingsFile::write(ByteSink& sink)
{
    using Step = SettingsFileFailure::Step;
    mFailure = {};
    if (!writeFileLine(sink, kDeclaration) || !writeFileLine(sink, kRootStart))
        return fail(Step::Write, -1);
    for (int32_t i = 0; i < mCount; ++i) {
        if (appendMenuToFile(sink, i) != kSuccess)
            return kFailure;
    }
    return writeFileLine(sink, kRootEnd) ? kSuccess : fail(Step::Write, -1);
}

// A text and a line end, every line feed inside it a CR LF, as the file holds it.
bool SettingsFile::writeFileLine(ByteSink& sink, const char* text)
{
    for (const char* line = text;;) {
        const char* feed = std::strchr(line, '\n');
        const auto length = static_cast<int32_t>(feed ? feed - line : StringUtil::Length(line));
        if (!sink.write(line, length) || !sink.write(kLineEnd, 2))
            return false;
        if (!feed)
            return true;
        line = feed + 1;
    }
}

// A menu's text, when it has one, and a line end.
int32_t SettingsFile::appendMenuToFile(ByteSink& sink, int32_t index)
{
    using Step = SettingsFileFailure::Step;
    if (mLineCapacity <= 0)
        return fail(Step::MenuText, index);
    mLineBuffer[0] = '\0';
    // A text that does not end inside the buffer is not a text.
    if (mMenus[index]->saveLine(mLineBuffer, mLineCapacity) != kSuccess
        || !std::memchr(mLineBuffer, '\0', static_cast<size_t>(mLineCapacity)))
        return fail(Step::MenuText, index);
    if (mLineBuffer[0] != '\0' && !writeFileLine(sink, mLineBuffer))
        return fail(Step::Write, -1);
    return kSuccess;
}

int32_t SettingsFile::load(const char* bytes, int32_t length, LoadObserver* observer)
{
    mFailure = {};
    if (observer)
        observer->fileRead(bytes, bytes && length > 0 ? length : 0);
    for (int32_t i = 0; i < mCount; ++i) {
        if (readMenuFromFile(bytes, length, i, observer) != kSuccess)
            return kFailure;
    }
    return kSuccess;
}

// Offers the menu every line of the file, from the first, until it has all it needs.
int32_t SettingsFile::readMenuFromFile(
    const char* bytes, int32_t length, int32_t index, LoadObserver* observer)
{
    DecoderMenu& menu = *mMenus[index];
    menu.beginLoad();
    FileLines lines(bytes, length);
    for (int32_t offset = lines.offset(); lines.next(mLineBuffer, mLineCapacity); offset = lines.offset()) {
        const uint32_t before = menu.loadedParts();
        const bool done = menu.loadLine(mLineBuffer, mLineCapacity) == kSuccess;
        if (observer)
            reportTaken(*observer, index, menu.loadedParts() & ~before, done, offset);
        if (done)
            return kSuccess;
    }
    return fail(SettingsFileFailure::Step::MenuNotFound, index);
}

// The part a line gave: the one whose bit it set, or for a menu that counts no parts
// the one it needed.
void SettingsFile::reportTaken(
    LoadObserver& observer, int32_t menu, uint32_t newParts, bool done, int32_t offset)
{
    if (newParts == 0) {
        if (done)
            observer.lineTaken(menu, 0, offset);
        return;
    }
    int32_t part = 0;
    while ((newParts & (1u << part)) == 0)
        ++part;
    observer.lineTaken(menu, part, offset);
}

int32_t SettingsFile::fail(SettingsFileFailure::Step step, int32_t menu)
{
    mFailure.step = step;
    mFailure.menu = menu;
    return kFailure;
}

} // namespace Zalvoria::Menu
