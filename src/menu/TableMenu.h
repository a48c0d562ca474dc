#pragma once

#include "menu/DecoderMenu.h"
#include "menu/MenuCommand.h"

namespace Zalvoria::Menu {

// A menu whose settings are the values of its command table, with its defaults command
// restoring them: the keyboard and debug menus.
class TableMenu : public DecoderMenu {
public:
    int32_t loadLine(const char* line, int32_t size) override { return mMenuCommand.loadValues(line, size); }
    int32_t saveLine(char* buffer, int32_t capacity) override
    {
        return mMenuCommand.saveValues(buffer, capacity);
    }
    void restoreDefaults() override;
    // Takes the commands of the table; a value above its maximum, or without its
    // digits, is not taken.
    CommandAnswer checkCommand(const char* text) override { return mMenuCommand.check(text); }
    CommandAnswer doCommand(const char* command, CommandReport& report) override;
    int32_t countValueItems() override { return mMenuCommand.valueCommandCount(); }

    const MenuCommand* commandTable() const override { return &mMenuCommand; }

    // The values, as a snapshot keeps them.
    void copyValues(int32_t (&values)[MenuCommand::kMaxCommands]) const { mMenuCommand.copyValues(values); }
    void restoreValues(const int32_t (&values)[MenuCommand::kMaxCommands])
    {
        mMenuCommand.restoreValues(values);
    }

protected:
    explicit TableMenu(const MenuSpec& spec)
        : mMenuCommand(spec)
    {
    }

    // Applies the command that the last Search recognised.
    void applyFound();

    MenuCommand mMenuCommand;
};

} // namespace Zalvoria::Menu
