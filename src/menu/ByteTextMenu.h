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
    CommandAnswer checkCommand(const char* text) final;
    CommandAnswer doCommand(const char* command, CommandReport& report) final;
    const MenuCommand* commandTable() const override { return &mMenuCommand; }
    bool waitsForBytes(int32_t& command, int32_t& step, SequenceKind& kind) const final;

    // Whether the menu is waiting for the byte sequences of a text command.
    bool entryRunning() const { return mEntry.running(); }

protected:
    explicit ByteTextMenu(const MenuSpec& spec)
        : mMenuCommand(spec)
    {
    }

    // Applies the command of the table that was recognised; a text command starts
    // its entry with mEntry.start.
    virtual int32_t applyCommand(int32_t id) = 0;
    // Acts on a sequence that has ended for `command`; `stepsLeft` more will follow.
    virtual int32_t takeSequence(int32_t command, int32_t stepsLeft, const char* bytes, int32_t length) = 0;

    ByteEntry mEntry;
    MenuCommand mMenuCommand;

private:
    CommandAnswer checkEntryCommand(const char* text);
    CommandAnswer doEntryCommand(const char* command, CommandReport& report);
    // The sequence of the pending command that the entry now collects, from 0.
    int32_t currentStep() const;
    // What the sequence `step` (from 0) of the command at `command` holds.
    SequenceKind sequenceKind(int32_t command, int32_t step) const;
};

} // namespace Zalvoria::Menu
