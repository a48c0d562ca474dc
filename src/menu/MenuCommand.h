#pragma once

#include "menu/CommandAnswer.h"

#include <cstdint>

namespace Zalvoria::Menu {

enum class CommandKind : int32_t {
    Value = 0, // the name is followed by decimal digits
    Action = 1, // the name alone
};

// A menu's command table: names with their kind, limits, default and current value,
// and Search, which recognises a command at the start of a text and reads its value.
// Storage is inline; the capacity a menu asks for is at most kMaxCommands.
class MenuCommand {
public:
    static constexpr int32_t kMaxCommands = 25;

    MenuCommand(const char* prefix, int32_t capacity);

    // Appends a command whose current value is its default; ignored when full.
    void addCommand(const char* name, int32_t id, CommandKind kind, int16_t maximum, int16_t defaultValue);
    void addAction(const char* name, int32_t id) { addCommand(name, id, CommandKind::Action, 0, 0); }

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

    const char* prefix() const { return mPrefix; }
    int32_t count() const { return mCount; }
    const char* nameAt(int32_t index) const { return mNames[index]; }
    CommandKind kindAt(int32_t index) const { return mKinds[index]; }
    int16_t maximumAt(int32_t index) const { return mMaxima[index]; }
    int32_t valueAt(int32_t index) const { return mValues[index]; }
    int32_t defaultAt(int32_t index) const { return mDefaults[index]; }

private:
    bool isValidIndex(int32_t index) const { return index >= 0 && index < mCount; }
    int32_t matchAction(int32_t index, char* echo, int32_t echoCapacity, const char* text);
    int32_t matchValue(int32_t index, char* echo, int32_t echoCapacity, const char* text);

    const char* mPrefix;
    int32_t mCapacity;
    const char* mNames[kMaxCommands] = {};
    int32_t mIds[kMaxCommands] = {};
    CommandKind mKinds[kMaxCommands] = {};
    int16_t mMaxima[kMaxCommands] = {};
    int32_t mValues[kMaxCommands] = {};
    int16_t mDefaults[kMaxCommands] = {};
    int32_t mCount = 0;
    int32_t mFoundIndex = -1;
    int16_t mFoundValue = -1;
    int32_t mFoundLength = 0;
    // The first value command that the last Search found without its digits; -1 for none.
    int32_t mValueMissingIndex = -1;
};

} // namespace Zalvoria::Menu
