#pragma once

#include "interface/ByteSink.h"
#include "interface/Failures.h"
#include "interface/Limits.h"
#include "interface/LineObserver.h"
#include "interface/LoadObserver.h"
#include "menu/CommandAnswer.h"

#include <cstdint>

namespace Zalvoria::Menu {

class DecoderMenu;

// Holds the menus of one reader and executes command lines over them: each command
// is offered to the menus in their order, checked by the first that recognises it,
// then applied; the line stops at the first command that no menu takes. A line that a
// host gives is executed as it stands; a menu code, scanned from a menu sheet, only
// with its lead-in "9900".
class MultiMenu {
public:
    static constexpr int32_t kMaxMenus = 12;
    static constexpr int32_t kMaxCommandsPerLine = Zalvoria::kMaxCommandsPerLine;
    // Each command is applied from a copy of its characters, with a NUL.
    static constexpr int32_t kEchoCapacity = kLongestCommand + 1;

    // `lineBuffer` holds one menu's settings text while it is written, or one line of
    // the file while it is read; `fileBuffer` the bytes of a file while it is loaded.
    // A container without them can neither save nor load.
    MultiMenu(char* lineBuffer, int32_t lineCapacity, char* fileBuffer, int32_t fileCapacity);
    MultiMenu()
        : MultiMenu(nullptr, 0, nullptr, 0)
    {
    }
    virtual ~MultiMenu() = default;
    MultiMenu(const MultiMenu&) = delete;
    MultiMenu& operator=(const MultiMenu&) = delete;

    // Appends a menu (not owned); ignored once kMaxMenus are held.
    void addMenu(DecoderMenu* menu);

    // Executes `length` characters of `text`. kSuccess when every command of the
    // line was executed; kFailure otherwise, the commands before the failing one
    // staying executed. A line that ends with "." then writes the settings to
    // `savePath` when one is given, and returns what the write returns. `observer`,
    // when given, hears every command executed.
    virtual int32_t executeLine(
        const char* text, int32_t length, const char* savePath, LineObserver* observer = nullptr);
    // The same for a menu code: the line must begin with the lead-in, which is no
    // command; nothing is saved.
    int32_t executeMenuCode(const char* text, int32_t length, LineObserver* observer = nullptr);

    // Publishes every menu's values; the container runs it after a line or a load
    // that succeeded.
    virtual void refreshAll();

    // The settings file of every menu, read once and loaded from its bytes; a failed
    // write leaves the old file as it was. `observer`, when given, hears which lines
    // each menu took.
    virtual int32_t loadFromFile(const char* path, LoadObserver* observer = nullptr);
    virtual int32_t writeToFile(const char* path);
    // The same from a settings file's bytes in memory and into a sink.
    int32_t loadFromBytes(const char* bytes, int32_t length, LoadObserver* observer = nullptr);
    int32_t writeTo(ByteSink& sink);

    // The sum of the menus' countValueItems.
    int32_t countValueItems() const;

    int32_t menuCount() const { return mCount; }
    DecoderMenu* menuAt(int32_t index) const { return mMenus[index]; }

    // Whether the last line ended with ".", asking for the settings to be saved.
    bool saveRequested() const { return mSaveRequested; }

    // Why and where the last line stopped.
    const LineFailure& lastFailure() const { return mLastFailure; }
    // Why the last load or write of the settings file failed.
    const SettingsFileFailure& lastFileFailure() const { return mFileFailure; }

private:
    enum class LineEnd { Failed, Complete };

    LineEnd runCommands(const char* text, int32_t length, int32_t start, LineObserver* observer);
    // Checks the command at `position`, then executes it on the first menu that took
    // it; its length, or 0 when it was not executed.
    int32_t executeCommandAt(const char* text, int32_t position, int32_t length, LineObserver* observer);
    // The first menu that takes the command at `text`, with its answer; -1 when none
    // does, with the failure recorded.
    int32_t findMenuFor(const char* text, int32_t position, CommandAnswer& answer);
    // Tells the observer of every text command that still waits for bytes.
    void reportWaitingEntries(LineObserver& observer) const;
    LineEnd fail(
        LineFailure::Reason reason, int32_t position, int32_t menu = -1, const CommandAnswer& answer = {});

protected:
    int32_t mCount = 0;
    DecoderMenu* mMenus[kMaxMenus] = {};
    char* mLineBuffer;
    int32_t mLineCapacity;
    char* mFileBuffer;
    int32_t mFileCapacity;
    bool mSaveRequested = false;

private:
    LineFailure mLastFailure;
    SettingsFileFailure mFileFailure;
};

} // namespace Zalvoria::Menu
