#pragma once

#include "interface/Failures.h"
#include "interface/LineObserver.h"

#include <cstdint>

namespace Zalvoria::Menu {

// The most characters one command may have: the container copies each command, with
// its NUL, into a buffer of this size plus one before it is applied.
constexpr int32_t kLongestCommand = 399;

// What a menu says of the command at the start of a text: not its own (with a hint
// when the menu would know it, for the words of a failure), taken, or refused.
struct CommandAnswer {
    enum class Kind : int32_t {
        NotMine, // the container goes on to the next menu
        Taken, // the menu applies it
        Refused, // the menu took it but cannot apply it: the line ends there
    };
    Kind kind = Kind::NotMine;
    Refusal why = Refusal::None;
    int32_t length = 0; // the characters of the command, or of what the hint is about
    int32_t command = -1; // its index in the menu's table, when it is one of the table's

    static CommandAnswer notMine(Refusal hint = Refusal::None, int32_t length = 0, int32_t command = -1)
    {
        return {Kind::NotMine, hint, length, command};
    }
    static CommandAnswer taken(int32_t length, int32_t command = -1)
    {
        return {Kind::Taken, Refusal::None, length, command};
    }
    static CommandAnswer refused(Refusal why, int32_t length, int32_t command = -1)
    {
        return {Kind::Refused, why, length, command};
    }
    bool isTaken() const { return kind == Kind::Taken; }
};

// What a command tells while it is applied: the menu fills in the byte-entry details of
// the command and reports what the line's observer hears. Without an observer it
// forwards nothing.
class CommandReport {
public:
    CommandReport(LineObserver* observer, ExecutedCommand& command)
        : mObserver(observer)
        , mCommand(command)
    {
    }

    ExecutedCommand& command() { return mCommand; }
    void pairNotHexadecimal(int32_t offset)
    {
        if (mObserver)
            mObserver->pairNotHexadecimal(mCommand, offset);
    }
    void textCut(int32_t length)
    {
        if (mObserver)
            mObserver->textCut(mCommand, length);
    }

private:
    LineObserver* mObserver;
    ExecutedCommand& mCommand;
};

} // namespace Zalvoria::Menu
