#pragma once

#include "interface/CommandSpecs.h"
#include "menu/CommandAnswer.h"

#include <cstdint>

namespace Zalvoria::Menu {

using Zalvoria::CommandKind;

// A menu's command table: the commands its specification declares, with the current
// value of each, and Search, which recognises a command at the start of a text and
// reads its value. A command's identifier is its position in the table.
class MenuCommand {
public:
    static constexpr int32_t kMaxCommands = 25;

    // Every command of `spec`, each at its default; `spec` outlives the table.
    explicit MenuCommand(const MenuSpec& spec);

    // kSuccess when a command stands at the start of `text` with a value within its
    // maximum; the echo, when given, then holds exactly the command's characters.
    int32_t Search(char* echo, int32_t echoCapacity, const char* text);

    int32_t foundId() const;
    int16_t foundValue() const { return mFoundValue; }
    int32_t foundIndex() const { return mFoundIndex; }
    // The characters of the text that the command the last Search recognised takes:
    // prefix, name and the digits read.
    int32_t foundLength() const { return mFoundLength; }
    void applyFound();

    // What the table says of the command at the start of `text`: taken, or not its own
    // with a hint when the text names one of its commands (a value above the maximum,
    // a value command without digits).
    CommandAnswer check(const char* text);

    int16_t valueOfId(int32_t id) const;
    void setValueOfId(int32_t id, int16_t value);
    void restoreValues();
    int32_t valueCommandCount() const;

    // The settings-file line of the value commands, `<PREFIX cm="NAME">value</PREFIX>`
    // each, written from the start of the buffer.
    int32_t saveValues(char* buffer, int32_t capacity) const;
    // Reads every value command's element back from one line; kSuccess when the line
    // holds all of them. Values are taken as they stand, without a range check.
    int32_t loadValues(const char* line, int32_t size);

    // The current values in table order, as a snapshot keeps them.
    void copyValues(int32_t (&values)[kMaxCommands]) const;
    void restoreValues(const int32_t (&values)[kMaxCommands]);

    const MenuSpec& spec() const { return mSpec; }
    const CommandSpec& commandAt(int32_t index) const { return mSpec.commands[index]; }
    const char* prefix() const { return mSpec.prefix; }
    int32_t count() const { return mCount; }
    const char* nameAt(int32_t index) const { return commandAt(index).name; }
    CommandKind kindAt(int32_t index) const { return commandAt(index).kind; }
    int16_t maximumAt(int32_t index) const { return commandAt(index).maximum; }
    int32_t valueAt(int32_t index) const { return mValues[index]; }
    int32_t defaultAt(int32_t index) const { return commandAt(index).defaultValue; }

private:
    bool isValidIndex(int32_t index) const { return index >= 0 && index < mCount; }
    int32_t matchAction(int32_t index, char* echo, int32_t echoCapacity, const char* text);
    int32_t matchValue(int32_t index, char* echo, int32_t echoCapacity, const char* text);

    const MenuSpec& mSpec;
    int32_t mValues[kMaxCommands] = {};
    int32_t mCount;
    int32_t mFoundIndex = -1;
    int16_t mFoundValue = -1;
    int32_t mFoundLength = 0;
    // The first value command that the last Search found without its digits; -1 for none.
    int32_t mValueMissingIndex = -1;
};

} // namespace Zalvoria::Menu
