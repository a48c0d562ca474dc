#pragma once

#include <cstdint>

namespace Zalvoria::Menu {

class DecoderMenu;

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
    SettingsFile(DecoderMenu* const* menus, int32_t count, char* lineBuffer, int32_t lineCapacity);

    // Replaces the file at `path` only when every menu's text was written.
    int32_t write(const char* path);
    // Loads the menus in order and stops at the first that does not find its lines.
    int32_t load(const char* path);

private:
    int32_t readMenuFromFile(const char* path, DecoderMenu& menu);

    DecoderMenu* const* mMenus;
    int32_t mCount;
    char* mLineBuffer;
    int32_t mLineCapacity;
};

} // namespace Zalvoria::Menu
