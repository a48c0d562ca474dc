/*
 * Saves the texts of several menus into one file and loads them back, recording the step, the menu
 * and the system error when something fails. A write composes each menu's text in the shared line
 * buffer, puts it between the root tags and commits at the end; leaving early skips the commit. A
 * load opens the file anew for each menu and passes it lines through that same buffer, so nothing
 * in the buffer outlasts a step.
 */
#include "menu/SettingsFile.h"

#include "menu/DecoderMenu.h"
#include "platform/TextFile.h"
#include "util/Result.h"

#include <cstring>

namespace Zalvoria::Menu {

namespace {

bool writeFileLine(Platform::AtomicTextFile& file, const char* text)
{
    return file.write(text) && file.write("\n");
}

// A menu's text, when it has one, and a line end; the writer makes every line feed
// a CR LF.
bool appendMenuToFile(Platform::AtomicTextFile& file, DecoderMenu& menu, char* lineBuffer, int32_t capacity)
{
    // A menu that adds nothing leaves this empty text, which counts as success and puts no blank
    // line in the file.
    lineBuffer[0] = '\0';
    if (menu.saveLine(lineBuffer, capacity) != kSuccess)
        return false;
    // A text that does not end inside the buffer is not a text.
    if (!std::memchr(lineBuffer, '\0', static_cast<size_t>(capacity)))
        return false;
    return lineBuffer[0] == '\0' || writeFileLine(file, lineBuffer);
}

} // namespace

SettingsFile::SettingsFile(DecoderMenu* const* menus, int32_t count, char* lineBuffer, int32_t lineCapacity,
    SettingsFileFailure& failure)
    : mMenus(menus)
    , mCount(count)
    , mLineBuffer(lineBuffer)
    , mLineCapacity(lineCapacity)
    , mFailure(failure)
{
}

int32_t SettingsFile::write(const char* path)
{
    using Step = SettingsFileFailure::Step;
    // Clears what an earlier load or write recorded, so that success leaves Step::None.
    mFailure = {};
    Platform::AtomicTextFile file;
    if (!file.create(path))
        return fail(Step::Create, -1, file.error());
    if (!writeFileLine(file, kDeclaration) || !writeFileLine(file, kRootStart))
        return fail(Step::Write, -1, file.error());
    for (int32_t i = 0; i < mCount; ++i) {
        // The helper returns false both for a menu that cannot compose its text and for a failed
        // file write. The file's own error tells them apart: with none recorded, the menu was the
        // cause.
        if (!appendMenuToFile(file, *mMenus[i], mLineBuffer, mLineCapacity))
            return fail(file.error().kind == Platform::FileError::Kind::None ? Step::MenuText : Step::Write,
                i, file.error());
    }
    if (!writeFileLine(file, kRootEnd))
        return fail(Step::Write, -1, file.error());
    return file.commit() ? kSuccess : fail(Step::Replace, -1, file.error());
}

int32_t SettingsFile::load(const char* path)
{
    mFailure = {};
    // With no menus this succeeds without opening the file. When a later menu fails, the earlier
    // ones have already been given their lines, and nothing here takes that back.
    for (int32_t i = 0; i < mCount; ++i) {
        if (readMenuFromFile(path, i) != kSuccess)
            return kFailure;
    }
    return kSuccess;
}

// Offers the menu every line of the file, from the first, until it has all it needs.
int32_t SettingsFile::readMenuFromFile(const char* path, int32_t index)
{
    DecoderMenu& menu = *mMenus[index];
    // Runs before the file is opened, so a menu has begun its load even when the open then fails.
    menu.beginLoad();
    Platform::TextFileReader reader;
    if (!reader.open(path))
        return fail(SettingsFileFailure::Step::Open, index, reader.error());
    while (reader.readLine(mLineBuffer, mLineCapacity)) {
        if (menu.loadLine(mLineBuffer, mLineCapacity) == kSuccess)
            return kSuccess;
    }
    // readLine returns false at the end of the file and on an error alike; only the reader's error
    // separates a broken read from a menu that did not find its lines.
    if (reader.error().kind != Platform::FileError::Kind::None)
        return fail(SettingsFileFailure::Step::Read, index, reader.error());
    return fail(SettingsFileFailure::Step::MenuNotFound, index);
}

int32_t SettingsFile::fail(SettingsFileFailure::Step step, int32_t menu, const Platform::FileError& error)
{
    mFailure = {step, menu, error};
    return kFailure;
}

} // namespace Zalvoria::Menu
