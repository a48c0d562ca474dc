#pragma once

#include "TextSetting.h"

#include "SettingsView.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zalvoria::Tool {

// A text option that composes a text command, for its example: "--prefix GS1='<STX>'".
struct CommandExample {
    TextOption option;
    const char* list; // null for the options that take no list
    const char* text;
};

// What one command means to a person: the command of `menu` that does `operation` to
// `sets`.
struct CommandMeaning {
    const MenuSpec* menu;
    Setting sets;
    Operation operation;
    const char* does; // what an action or text command does, what a value command sets
    std::array<const char*, 4> values; // a value command's meaning of each value, from 0
    bool hasExample;
    CommandExample example;
};

// One command of a menu's table with what it means.
struct CatalogEntry {
    std::string command; // with its menu's prefix: "GS1AIENA"
    bool isValue; // a value command; else an action or a text command
    int32_t maximum; // of a value command
    int32_t defaultValue; // of a value command
    std::string does;
    std::vector<std::string> valueMeanings; // of a value command, from 0 to its maximum; may be empty
    std::vector<SequenceKind> sequences; // the byte sequences a text command takes, in order
    const CommandMeaning* meaning; // null for a command the tool has no words for
};

// One menu: its commands' prefix, what it is for, and its commands in table order.
struct CatalogMenu {
    std::string prefix;
    std::string heading;
    std::vector<CatalogEntry> commands;
};

// Every command of the library's menus with what it means: the names, kinds, limits
// and defaults from the menus' own command tables, the meanings from one table of
// the tool's. show and commands both describe settings from it.
class CommandCatalog {
public:
    // The meaning of a command of a menu; null for one the table lacks.
    static const CommandMeaning* find(const MenuSpec& menu, const CommandSpec& command);
    // What a value of a value command means, such as "AIs in parentheses" for
    // GS1AIENA 2; empty for a command or value the table does not describe.
    static std::string valueMeaning(const CommandInfo& command, int32_t value);

    // Every menu of the library that has a command table, in the library's order.
    static std::vector<CatalogMenu> menus(const SettingsView& settings);

    // The list that `zalmenu commands` prints: every command of every menu, grouped
    // by menu, with its values and default and an example line of each text command,
    // then the byte-entry commands.
    static std::string listing(const SettingsView& settings);
};

} // namespace Zalvoria::Tool
