#pragma once

#include "CommandSpecs.h"
#include "LineObserver.h"
#include "SettingKinds.h"

#include <cstdint>

namespace Zalvoria {

class Engine;
class Library;

// Bytes that stay where they are as long as what they belong to does.
struct TextView {
    const char* bytes = nullptr;
    int32_t length = 0;
};

// One command of a menu's table: its name, what it takes, its default and its value.
struct CommandInfo {
    const char* prefix; // the menu's: "GS1", "" for the affix menu
    const char* name; // without the prefix: "AIENA"
    bool isValue; // a value command, followed by digits; else an action
    int32_t maximum; // the largest value a value command takes
    int32_t defaultValue;
    int32_t value;
    // The byte sequences a text command takes, in order, and what each holds.
    int32_t sequenceCount;
    SequenceKind sequences[2];
    const CommandSpec* spec; // every fact of it
    const MenuSpec* menu; // of its menu
};

// What the library knows of one AI.
struct AiInfo {
    int32_t value; // the AI value the settings name it by: 310 for the family 310n
    const char* digits; // "01"; "310" for a family
    int32_t digitCount; // the digits its AIs have: 4 for a family
    const char* description;
    bool variableLength;
    int32_t fieldLength; // the fixed length, or the most a variable field holds
    // GS1 predefines its length, so that the next AI follows it without FNC1.
    bool predefinedLength;
};

// Every setting of a library, read only: the menus' command tables with their values
// and defaults, the GS1 texts and order list, every AI's own texts and each
// symbology's affixes. It reads the library as it is at each call; nothing is copied.
class SettingsView {
public:
    explicit SettingsView(const Engine& engine);
    explicit SettingsView(const Library& library);

    // The menus in the container's order, and their commands in table order.
    int32_t menuCount() const;
    const MenuSpec& menuSpec(int32_t menu) const;
    const char* menuPrefix(int32_t menu) const;
    int32_t commandCount(int32_t menu) const;
    CommandInfo command(int32_t menu, int32_t index) const;
    // The longest settings text a menu may write, line feeds included.
    int32_t longestMenuText() const;

    TextView fnc1Text() const;
    // The text of a kind that stands for every AI's own while it is not empty.
    TextView commonText(TextKind kind) const;
    int32_t orderCount() const;
    // The AI value at `index` of the order list.
    int32_t orderAt(int32_t index) const;

    // The AIs in the AI table's order, with their own texts.
    int32_t aiCount() const;
    AiInfo ai(int32_t position) const;
    // The position of the AI with that value; -1 for one the library does not know.
    int32_t aiPosition(int32_t aiValue) const;
    TextView ownText(int32_t position, TextKind kind) const;

    // The affix table's entries, in its order: the symbology code of each and its
    // affixes as texts, up to a NUL they may hold, which is what the reader sends and
    // the settings file keeps.
    int32_t affixCount() const;
    int32_t affixCode(int32_t index) const;
    TextView affix(AffixKind kind, int32_t index) const;

    // The symbology names the affix menu takes, and their codes.
    static int32_t symbologyCount();
    static const char* symbologyNameAt(int32_t index);
    // The name of a code; null for one the table does not hold.
    static const char* symbologyName(int32_t code);
    // The code of the name spelt by exactly `length` characters; -1 for none.
    static int32_t symbologyCode(const char* name, int32_t length);
    // Whether an affix is the AIM marker, which stands for the AIM identifier.
    static bool isAimMarker(TextView affix);

private:
    const Library& mLibrary;
};

} // namespace Zalvoria
