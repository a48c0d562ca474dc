#pragma once

#include <cstdint>

namespace Zalvoria::Menu {

class DecoderMenu;

// Holds the menus of one reader and executes command lines over them: each command
// is offered to the menus in their order, checked by the first that recognises it,
// then applied; the line stops at the first command that no menu takes.
class MultiMenu {
public:
    static constexpr int32_t kMaxMenus = 12;
    static constexpr int32_t kMaxCommandsPerLine = 100;
    static constexpr int32_t kEchoCapacity = 400;
    static constexpr int32_t kLineCapacity = 2000;

    MultiMenu() = default;
    virtual ~MultiMenu() = default;
    MultiMenu(const MultiMenu&) = delete;
    MultiMenu& operator=(const MultiMenu&) = delete;

    // Appends a menu (not owned); ignored once kMaxMenus are held.
    void addMenu(DecoderMenu* menu);

    // Executes `length` characters of `text`. kSuccess when every command of the
    // line was executed; kFailure otherwise, the commands before the failing one
    // staying executed. A line that ends with "." then writes the settings to
    // `savePath` when one is given, and returns what the write returns.
    virtual int32_t executeLine(const char* text, int32_t length, const char* savePath);

    // Publishes every menu's values; the container runs it after a line or a load
    // that succeeded.
    virtual void refreshAll();

    // The settings file of every menu; a failed write leaves the old file as it was.
    virtual int32_t loadFromFile(const char* path);
    virtual int32_t writeToFile(const char* path);
    // Every menu's settings text, each followed by CR LF.
    virtual int32_t saveToBuffer(char* buffer, int32_t capacity);

    virtual void setRequirePrefix(bool require) { mRequirePrefix = require; }
    virtual void setOptionAll(bool on);

    // The sum of the menus' countValueItems.
    int32_t countValueItems() const;

    int32_t menuCount() const { return mCount; }
    DecoderMenu* menuAt(int32_t index) const { return mMenus[index]; }

    // Whether the last line ended with ".", asking for the settings to be saved.
    bool saveRequested() const { return mSaveRequested; }

    // Where the command that ended the last line begins (an offset into the text);
    // -1 when the whole line was executed.
    int32_t failedAt() const { return mFailedAt; }

private:
    enum class LineEnd { Failed, Complete };

    LineEnd runCommands(const char* text, int32_t length);
    // Checks the command at `text`, then executes it on the first menu that took it;
    // its length, or 0 when it was not executed.
    int32_t executeCommandAt(const char* text, int32_t remaining, char* echo);
    // The index of the first menu that recognises the command at `text`; -1 for none.
    int32_t findMenuFor(const char* text, char* echo);
    LineEnd failAt(int32_t position);

protected:
    int32_t mCount = 0;
    DecoderMenu* mMenus[kMaxMenus] = {};
    char mLineBuffer[kLineCapacity] = {};
    bool mSaveRequested = false;
    bool mRequirePrefix = true;

private:
    int32_t mFailedAt = -1;
};

} // namespace Zalvoria::Menu
