#pragma once

#include "LineObserver.h"
#include "SettingKinds.h"

#include <cstdint>

// Every command of the library's menus, each declared once: the menus build their
// command tables from these rows, and front ends word, compose and list the commands by
// them.
namespace Zalvoria {

// How a command is written and what follows it.
enum class CommandKind : int32_t {
    Value, // its name and decimal digits, at most as many as its maximum has
    Action, // its name alone
    Text, // its name alone, then the byte sequences it takes: K...K entries ended by MNUSAV
};

// What a command changes.
enum class Setting : int32_t {
    Defaults, // every setting of its menu, back to its default
    // What a value command's value stands for, from the refresh after its line on.
    Gs1Formatting,
    AiStyle,
    HeaderOnFirst,
    TrailerOnLast,
    Fnc1Mode,
    FullDate,
    OrderOnly,
    GtinMode,
    GtinCheckDigit,
    DecimalPoint,
    UrlMode,
    KeyboardSetting,
    WarnSame,
    // The texts that text commands set, and the actions that empty them.
    OrderList,
    Headers,
    Separators,
    Trailers,
    Fnc1Text,
    Prefixes,
    Suffixes,
};

// One command of a menu, with every fact of it.
struct CommandSpec {
    const char* name; // without the menu's prefix: "AIENA"
    CommandKind kind;
    int16_t maximum; // a value command's largest value
    int16_t defaultValue; // a value command's value at start-up and after its menu's defaults
    Setting sets;
    // The byte sequences a text command takes, in order: the symbologies or AIs it
    // applies to, the text, or both.
    int32_t sequenceCount;
    SequenceKind sequences[2];
    // The line that restores every default includes it.
    bool restores;
};

// A menu: the prefix of its commands, the tag of its elements in the settings file, and
// its commands, whose position in the table is their identifier. Its settings text is
// the line of its value commands, when it has any, then a line for each text it keeps,
// in this order, named after the command that sets the text.
struct MenuSpec {
    const char* prefix;
    const char* fileTag;
    const CommandSpec* commands;
    int32_t count;
    const Setting* textLines;
    int32_t textLineCount;
};

// What a command does with what it sets.
enum class Operation : int32_t {
    SetValue, // a value command
    RestoreDefaults,
    SetText, // from the bytes of its last sequence
    ClearListed, // empties the text of the symbologies or AIs its list names
    ClearAll, // empties the text at once, everywhere
};

constexpr Operation operationOf(const CommandSpec& spec)
{
    if (spec.kind == CommandKind::Value)
        return Operation::SetValue;
    if (spec.kind == CommandKind::Action)
        return spec.sets == Setting::Defaults ? Operation::RestoreDefaults : Operation::ClearAll;
    const SequenceKind last = spec.sequences[spec.sequenceCount - 1];
    return last == SequenceKind::Text || last == SequenceKind::OrderList ? Operation::SetText
                                                                         : Operation::ClearListed;
}

namespace CommandRows {

constexpr bool Restores = true;

constexpr CommandSpec value(const char* name, int16_t maximum, int16_t defaultValue, Setting sets)
{
    return {name, CommandKind::Value, maximum, defaultValue, sets, 0,
        {SequenceKind::Text, SequenceKind::Text}, false};
}

constexpr CommandSpec action(const char* name, Setting sets, bool restores = false)
{
    return {name, CommandKind::Action, 0, 0, sets, 0, {SequenceKind::Text, SequenceKind::Text}, restores};
}

constexpr CommandSpec text(const char* name, Setting sets, SequenceKind only)
{
    return {name, CommandKind::Text, 0, 0, sets, 1, {only, SequenceKind::Text}, false};
}

constexpr CommandSpec text(const char* name, Setting sets, SequenceKind first, SequenceKind second)
{
    return {name, CommandKind::Text, 0, 0, sets, 2, {first, second}, false};
}

using S = Setting;
constexpr SequenceKind AiList = SequenceKind::AiList;
constexpr SequenceKind SymbologyList = SequenceKind::SymbologyList;
constexpr SequenceKind OrderList = SequenceKind::OrderList;
constexpr SequenceKind Text = SequenceKind::Text;

// clang-format off
inline constexpr CommandSpec kGs1Commands[] = {
    /* 0*/ action("DFT", S::Defaults, Restores),
    /* 1*/ value("ENA", 1, 1, S::Gs1Formatting),
    /* 2*/ text("ORDBK2", S::OrderList, OrderList),
    /* 3*/ action("ORDCL2", S::OrderList),
    /* 4*/ value("AIENA", 3, 2, S::AiStyle),
    /* 5*/ text("AIHDRBK2", S::Headers, AiList, Text),
    /* 6*/ text("AIHDRCL2", S::Headers, AiList),
    /* 7*/ action("AIHDRCA2", S::Headers),
    /* 8*/ text("AISPRBK2", S::Separators, AiList, Text),
    /* 9*/ text("AISPRCL2", S::Separators, AiList),
    /*10*/ action("AISPRCA2", S::Separators),
    /*11*/ text("AITRLBK2", S::Trailers, AiList, Text),
    /*12*/ text("AITRLCL2", S::Trailers, AiList),
    /*13*/ action("AITRLCA2", S::Trailers),
    /*14*/ value("AIHDRFENA", 1, 1, S::HeaderOnFirst),
    /*15*/ value("AITRLLENA", 1, 1, S::TrailerOnLast),
    /*16*/ value("FNCENA", 2, 1, S::Fnc1Mode),
    /*17*/ text("FNCBK2", S::Fnc1Text, Text),
    /*18*/ action("FNCCL2", S::Fnc1Text),
    /*19*/ value("DATENA", 1, 1, S::FullDate),
    /*20*/ value("EXLENA", 1, 0, S::OrderOnly),
    /*21*/ value("GTINENA", 2, 0, S::GtinMode),
    /*22*/ value("GTINCKD", 1, 0, S::GtinCheckDigit),
    /*23*/ value("DCPENA", 1, 0, S::DecimalPoint),
    /*24*/ value("URLENA", 2, 0, S::UrlMode),
};

inline constexpr CommandSpec kAffixCommands[] = {
    /* 0*/ text("PREBK2", S::Prefixes, SymbologyList, Text),
    /* 1*/ text("PRECL2", S::Prefixes, SymbologyList),
    /* 2*/ action("PRECA2", S::Prefixes, Restores),
    /* 3*/ text("SUFBK2", S::Suffixes, SymbologyList, Text),
    /* 4*/ text("SUFCL2", S::Suffixes, SymbologyList),
    /* 5*/ action("SUFCA2", S::Suffixes, Restores),
};

inline constexpr CommandSpec kKeyboardCommands[] = {
    /* 0*/ action("DFT", S::Defaults, Restores),
    /* 1*/ value("ALT", 2, 0, S::KeyboardSetting),
};

inline constexpr CommandSpec kDebugCommands[] = {
    /* 0*/ action("DFT", S::Defaults, Restores),
    /* 1*/ value("WRNSAME", 1, 0, S::WarnSame),
};
// clang-format on

// The texts whose lines follow the values line, in the order of the settings file.
inline constexpr Setting kGs1TextLines[]
    = {S::Fnc1Text, S::OrderList, S::Headers, S::Separators, S::Trailers};
inline constexpr Setting kAffixTextLines[] = {S::Prefixes, S::Suffixes};

template <int32_t N>
constexpr MenuSpec menu(const char* prefix, const char* fileTag, const CommandSpec (&rows)[N])
{
    return {prefix, fileTag, rows, N, nullptr, 0};
}

template <int32_t N, int32_t L>
constexpr MenuSpec menu(
    const char* prefix, const char* fileTag, const CommandSpec (&rows)[N], const Setting (&lines)[L])
{
    return {prefix, fileTag, rows, N, lines, L};
}

} // namespace CommandRows

// The menus in the order in which a line offers them each command.
inline constexpr MenuSpec kGs1MenuSpec
    = CommandRows::menu("GS1", "GS1", CommandRows::kGs1Commands, CommandRows::kGs1TextLines);
inline constexpr MenuSpec kAffixMenuSpec
    = CommandRows::menu("", "UNM", CommandRows::kAffixCommands, CommandRows::kAffixTextLines);
inline constexpr MenuSpec kKeyboardMenuSpec = CommandRows::menu("KBD", "KBD", CommandRows::kKeyboardCommands);
inline constexpr MenuSpec kDebugMenuSpec = CommandRows::menu("DBG", "DBG", CommandRows::kDebugCommands);
inline constexpr const MenuSpec* kMenuSpecs[]
    = {&kGs1MenuSpec, &kAffixMenuSpec, &kKeyboardMenuSpec, &kDebugMenuSpec};

// The texts of one kind around each AI, as the GS1 menu's commands name them.
constexpr Setting textsOf(TextKind kind)
{
    return kind == TextKind::Header   ? Setting::Headers
        : kind == TextKind::Separator ? Setting::Separators
                                      : Setting::Trailers;
}

// The kind of the texts a setting of headers, separators or trailers names.
constexpr TextKind textKindOf(Setting texts)
{
    return texts == Setting::Headers   ? TextKind::Header
        : texts == Setting::Separators ? TextKind::Separator
                                       : TextKind::Trailer;
}

// The command of a menu that sets `text` from bytes; null when it has none. The
// settings file names the line that holds the text after it.
constexpr const CommandSpec* setCommandOf(const MenuSpec& menu, Setting text)
{
    for (int32_t i = 0; i < menu.count; ++i) {
        if (menu.commands[i].sets == text && operationOf(menu.commands[i]) == Operation::SetText)
            return &menu.commands[i];
    }
    return nullptr;
}

// The command that empties `text`: of the symbologies or AIs a list names when
// `listed`, else all of it; null when the menu has none.
constexpr const CommandSpec* clearCommandOf(const MenuSpec& menu, Setting text, bool listed)
{
    const Operation operation = listed ? Operation::ClearListed : Operation::ClearAll;
    for (int32_t i = 0; i < menu.count; ++i) {
        if (menu.commands[i].sets == text && operationOf(menu.commands[i]) == operation)
            return &menu.commands[i];
    }
    return nullptr;
}

// The number of characters of a command's name or a menu's prefix.
constexpr int32_t nameLength(const char* name)
{
    int32_t length = 0;
    while (name[length] != '\0')
        ++length;
    return length;
}

} // namespace Zalvoria
