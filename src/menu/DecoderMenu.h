#pragma once

#include "util/Result.h"

#include <cstdint>

namespace Zalvoria::Menu {

class MenuCommand;

// The interface of every settings menu. The container offers each command of a
// command line to its menus through doCommand, first only checking it
// (setExecute(false)), then applying it on the menu that recognised it; the
// settings file saves and loads the menus through saveLine, beginLoad and loadLine.
class DecoderMenu {
public:
    virtual ~DecoderMenu() = default;

    // Switches the menu as a whole on or off.
    virtual void setEnabled(bool /*on*/) { }

    // false: doCommand only checks a command and changes nothing; true: it applies it.
    virtual void setExecute(bool /*execute*/) { }

    // Called once before the settings file is read for this menu.
    virtual void beginLoad() { }

    // Offered one line of the settings file; kSuccess once the menu has all it needs.
    virtual int32_t loadLine(const char* /*line*/, int32_t /*size*/) { return kFailure; }

    // Writes the menu's settings text (line feeds between its lines) from the start
    // of the buffer.
    virtual int32_t saveLine(char* /*buffer*/, int32_t /*capacity*/) { return kFailure; }

    virtual void restoreDefaults() { }

    // Publishes the menu's current values to whatever the rest of the library reads.
    virtual void refresh() { }

    // Recognises a command at the start of `text`; writes its characters into the
    // echo when one is given, applies it when executing. kSuccess when taken.
    virtual int32_t doCommand(char* /*echo*/, int32_t /*echoCapacity*/, const char* /*text*/)
    {
        return kFailure;
    }

    // Every command's value as '0' + value, comma-separated.
    virtual int32_t describeValues(char* /*buffer*/, int32_t /*capacity*/) { return kFailure; }

    // A per-menu switch that the loader sets; no menu's behaviour depends on it.
    virtual void setOption(bool /*on*/) { }

    // The entry state of a byte-sequence menu: 0 collecting, 2 idle.
    virtual int32_t getState() { return 0; }

    // The value commands this menu adds to ZalMenuItemCount.
    virtual int32_t countValueItems() { return 0; }

    // The menu's command table, for hosts that explain a refused command; null for a
    // menu without one.
    virtual const MenuCommand* commandTable() const { return nullptr; }
};

} // namespace Zalvoria::Menu
