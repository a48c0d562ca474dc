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
    lineBuffer[0] = '\0';
    if (menu.saveLine(lineBuffer, capacity) != kSuccess)
        return false;
    // A text that does not end inside the buffer is not a text.
    if (!std::memchr(lineBuffer, '\0', static_cast<size_t>(capacity)))
        return false;
    return lineBuffer[0] == '\0' || writeFileLine(file, lineBuffer);
}

} // namespace

SettingsFile::SettingsFile(DecoderMenu* const* menus, int32_t count, char* lineBuffer, int32_t lineCapacity)
    : mMenus(menus)
    , mCount(count)
    , mLineBuffer(lineBuffer)
    , mLineCapacity(lineCapacity)
{
}

int32_t SettingsFile::write(const char* path)
{
    Platform::AtomicTextFile file;
    if (!file.create(path) || !writeFileLine(file, kDeclaration) || !writeFileLine(file, kRootStart))
        return kFailure;
    for (int32_t i = 0; i < mCount; ++i) {
        if (!appendMenuToFile(file, *mMenus[i], mLineBuffer, mLineCapacity))
            return kFailure;
    }
    return writeFileLine(file, kRootEnd) && file.commit() ? kSuccess : kFailure;
}

int32_t SettingsFile::load(const char* path)
{
    for (int32_t i = 0; i < mCount; ++i) {
        if (readMenuFromFile(path, *mMenus[i]) != kSuccess)
            return kFailure;
    }
    return kSuccess;
}

// Offers the menu every line of the file, from the first, until it has all it needs.
int32_t SettingsFile::readMenuFromFile(const char* path, DecoderMenu& menu)
{
    menu.beginLoad();
    Platform::TextFileReader reader;
    if (!reader.open(path))
        return kFailure;
    while (reader.readLine(mLineBuffer, mLineCapacity)) {
        if (menu.loadLine(mLineBuffer, mLineCapacity) == kSuccess)
            return kSuccess;
    }
    return kFailure;
}

} // namespace Zalvoria::Menu
