#pragma once

#include "menu/ByteEntry.h"
#include "menu/DecoderMenu.h"
#include "menu/MenuCommand.h"

namespace Zalvoria::Menu {

// A menu whose settings include byte texts: the GS1 and affix menus. While idle it
// recognises its commands in its table; a text command then waits for its byte
// sequences, and while it waits the menu takes only the entry's commands, so that its
// own commands go on to the next menu.
class ByteTextMenu : public DecoderMenu {
public:
    void setExecute(bool execute) override { mExecute = execute; }
    int32_t doCommand(char* echo, int32_t echoCapacity, const char* text) final;
    const MenuCommand* commandTable() const override { return &mMenuCommand; }

    // Whether the menu is waiting for the byte sequences of a text command.
    bool entryRunning() { return mEntry.running(); }

protected:
    ByteTextMenu(const char* prefix, int32_t capacity)
        : mMenuCommand(prefix, capacity)
    {
    }

    // Applies the command of the table that was recognised; a text command starts
    // its entry with mEntry.start.
    virtual int32_t applyCommand(int32_t id) = 0;
    // Acts on a sequence that has ended for `command`; `stepsLeft` more will follow.
    virtual int32_t takeSequence(int32_t command, int32_t stepsLeft, const char* bytes, int32_t length) = 0;

    bool mExecute = true;
    ByteEntry mEntry;
    MenuCommand mMenuCommand;

private:
    int32_t doEntryCommand(char* echo, int32_t echoCapacity, const char* text);
};

} // namespace Zalvoria::Menu
