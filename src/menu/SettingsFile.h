#pragma once

#include "interface/ByteSink.h"
#include "interface/Failures.h"
#include "interface/LoadObserver.h"

#include <cstdint>

namespace Zalvoria::Menu {

class DecoderMenu;

// The settings file around the menus' own texts: a declaration, the root element and
// each menu's settings text in the container's order, every line ending in CR LF. The
// file is written to a byte sink and read from bytes; every menu then reads all the
// lines for itself, taking those it knows.
class SettingsFile {
public:
    static constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"Shift-Jis\" ?>";
    static constexpr const char* kRootStart = "<ZalMenu>";
    static constexpr const char* kRootEnd = "</ZalMenu>";

    // `lineBuffer` holds one menu's text while it is written or one line while it is
    // read; the menus are not owned.
    SettingsFile(DecoderMenu* const* menus, int32_t count, char* lineBuffer, int32_t lineCapacity,
        SettingsFileFailure& failure);

    // Every menu's text into the sink. A sink that refuses bytes fails the step Write,
    // whose system reason the sink's owner knows.
    int32_t write(ByteSink& sink);
    // Loads the menus in order from the file's bytes and stops at the first that does
    // not find its lines; `observer`, when given, hears which lines each one took.
    int32_t load(const char* bytes, int32_t length, LoadObserver* observer = nullptr);

private:
    bool writeFileLine(ByteSink& sink, const char* text);
    int32_t appendMenuToFile(ByteSink& sink, int32_t index);
    int32_t readMenuFromFile(const char* bytes, int32_t length, int32_t index, LoadObserver* observer);
    static void reportTaken(
        LoadObserver& observer, int32_t menu, uint32_t newParts, bool done, int32_t offset);
    int32_t fail(SettingsFileFailure::Step step, int32_t menu);

    DecoderMenu* const* mMenus;
    int32_t mCount;
    char* mLineBuffer;
    int32_t mLineCapacity;
    SettingsFileFailure& mFailure;
};

} // namespace Zalvoria::Menu
