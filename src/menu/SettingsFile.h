#pragma once

#include "platform/TextFile.h"

#include <cstdint>

namespace Zalvoria::Menu {

class DecoderMenu;

// Why the last load or write of a settings file failed, for hosts that explain it.
struct SettingsFileFailure {
    enum class Step : int32_t {
        None, // the last load or write succeeded
        Open, // the file could not be opened for reading
        Read, // the file opened but could not be read to its end
        MenuNotFound, // `menu` did not find its lines before the end of the file
        Create, // the new file could not be created beside the target
        MenuText, // `menu`'s settings text could not be composed
        Write, // writing the new file failed
        Replace, // the new file could not be put on the disk or in the target's place
    };
    Step step = Step::None;
    int32_t menu = -1; // the index of the menu a step names
    Platform::FileError error; // the system's reason for the file steps
};

// The settings file around the menus' own texts: a declaration, the root element and
// each menu's settings text in the container's order. Every menu then reads the
// whole file for itself, taking the lines it knows.
class SettingsFile {
public:
    static constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"Shift-Jis\" ?>";
    static constexpr const char* kRootStart = "<ZalMenu>";
    static constexpr const char* kRootEnd = "</ZalMenu>";

    // `lineBuffer` holds one menu's text while it is written or one line while it is
    // read; the menus are not owned.
    SettingsFile(DecoderMenu* const* menus, int32_t count, char* lineBuffer, int32_t lineCapacity,
        SettingsFileFailure& failure);

    // Replaces the file at `path` only when every menu's text was written.
    int32_t write(const char* path);
    // Loads the menus in order and stops at the first that does not find its lines.
    int32_t load(const char* path);

private:
    int32_t readMenuFromFile(const char* path, int32_t index);
    int32_t fail(SettingsFileFailure::Step step, int32_t menu, const Platform::FileError& error = {});

    DecoderMenu* const* mMenus;
    int32_t mCount;
    char* mLineBuffer;
    int32_t mLineCapacity;
    SettingsFileFailure& mFailure;
};

} // namespace Zalvoria::Menu
