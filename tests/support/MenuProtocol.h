#pragma once

#include "menu/DecoderMenu.h"
#include "menu/MenuCommand.h"

#include <string>

namespace Zalvoria::Testing {

// What a menu's check says of `text`, as the container asks it: the characters of the
// command it takes, or "<not mine>" and "<refused>".
inline std::string check(Menu::DecoderMenu& menu, const char* text)
{
    const Menu::CommandAnswer answer = menu.checkCommand(text);
    switch (answer.kind) {
    case Menu::CommandAnswer::Kind::Taken:
        return std::string(text, static_cast<size_t>(answer.length));
    case Menu::CommandAnswer::Kind::Refused:
        return "<refused>";
    case Menu::CommandAnswer::Kind::NotMine:
        break;
    }
    return "<not mine>";
}

// Applies a command the menu took, as the container does: kSuccess when applied.
inline int32_t execute(Menu::DecoderMenu& menu, const char* command)
{
    ExecutedCommand executed;
    Menu::CommandReport report(nullptr, executed);
    return menu.doCommand(command, report).isTaken() ? kSuccess : kFailure;
}

// Every value of the menu's table in table order, '0' plus the value, comma-separated:
// "0,2" for the keyboard menu with ALT 2.
inline std::string valuesOf(const Menu::DecoderMenu& menu)
{
    const Menu::MenuCommand* table = menu.commandTable();
    std::string values;
    for (int32_t i = 0; table && i < table->count(); ++i)
        values += (i > 0 ? "," : "")
            + std::string(1, static_cast<char>('0' + static_cast<uint8_t>(table->valueAt(i))));
    return values;
}

} // namespace Zalvoria::Testing
