#pragma once

#include "interface/Result.h"
#include "menu/CommandAnswer.h"

#include <cstdint>

namespace Zalvoria::Menu {

class MenuCommand;

// The interface of every settings menu. The container offers each command of a
// command line to its menus through checkCommand, which changes nothing, and applies
// it with doCommand on the first menu that took it; the settings file saves and
// loads the menus through saveLine, beginLoad and loadLine.
class DecoderMenu {
public:
    virtual ~DecoderMenu() = default;

    // Switches the menu as a whole on or off.
    virtual void setEnabled(bool /*on*/) { }

    // Called once before the settings file is read for this menu.
    virtual void beginLoad() { }

    // Offered one line of the settings file; kSuccess once the menu has all it needs.
    virtual int32_t loadLine(const char* /*line*/, int32_t /*size*/) { return kFailure; }
    // The parts of its settings text that the menu has taken since beginLoad: bit n
    // for what its line n holds. A menu of one line tells it by loadLine alone.
    virtual uint32_t loadedParts() const { return 0; }

    // Writes the menu's settings text (line feeds between its lines) from the start
    // of the buffer.
    virtual int32_t saveLine(char* /*buffer*/, int32_t /*capacity*/) { return kFailure; }

    virtual void restoreDefaults() { }

    // Publishes the menu's current values to whatever the rest of the library reads.
    virtual void refresh() { }

    // Whether a command of this menu stands at the start of `text`, and which
    // characters it takes. Changes no setting and no entry state.
    virtual CommandAnswer checkCommand(const char* /*text*/) { return {}; }
    // Applies a command that checkCommand took, given as exactly its characters; what
    // it does beyond its settings goes to `report`.
    virtual CommandAnswer doCommand(const char* /*command*/, CommandReport& /*report*/)
    {
        return CommandAnswer::refused(Refusal::None, 0);
    }

    // The entry state of a byte-sequence menu: 0 collecting, 2 idle.
    virtual int32_t getState() { return 0; }

    // The value commands this menu adds to ZalMenuItemCount.
    virtual int32_t countValueItems() { return 0; }

    // The menu's command table, for hosts that explain a refused command; null for a
    // menu without one.
    virtual const MenuCommand* commandTable() const { return nullptr; }

    // Whether a text command of this menu waits for a byte sequence: which (its index
    // in the table), for which of its sequences, and what that one holds.
    virtual bool waitsForBytes(int32_t& /*command*/, int32_t& /*step*/, SequenceKind& /*kind*/) const
    {
        return false;
    }
};

} // namespace Zalvoria::Menu
