#pragma once

#include <cstdint>

namespace Zalvoria {

// What the byte sequence a text command waits for holds.
enum class SequenceKind : int32_t { SymbologyList, AiList, OrderList, Text };

// One command that a line executed.
struct ExecutedCommand {
    // The byte-entry commands, which fill the sequence a text command waits for.
    enum class Entry : int32_t { None, Bytes, Save, Abort };

    int32_t position = 0; // where it begins in the line
    int32_t length = 0;
    int32_t menu = -1; // the menu that executed it, in the container's order
    int32_t command = -1; // its index in the menu's table; -1 for a byte-entry command
    Entry entry = Entry::None;
    // For a byte-entry command: the text command (its index in the menu's table) whose
    // sequence it fills, which of its sequences (from 0) and what that one holds.
    int32_t textCommand = -1;
    int32_t step = 0;
    SequenceKind sequence = SequenceKind::Text;
    // For MNUSAV: the bytes of the sequence it ended.
    const char* bytes = nullptr;
    int32_t byteCount = 0;
};

// Hears what a command line does, command by command, for a front end that warns of
// what the library takes without a word. The exported functions give none: a line
// without an observer pays nothing for it.
class LineObserver {
public:
    virtual ~LineObserver() = default;

    // A command of the line was executed, after what it said below.
    virtual void executed(const ExecutedCommand& /*command*/) { }
    // A pair of a K entry (from `offset` of the entry's characters) that is not two
    // hexadecimal digits, which the entry stores as the byte 0xFF.
    virtual void pairNotHexadecimal(const ExecutedCommand& /*entry*/, int32_t /*offset*/) { }
    // MNUSAV ended a text of `length` bytes, of which the menu keeps the first 30.
    virtual void textCut(const ExecutedCommand& /*ending*/, int32_t /*length*/) { }
    // The line was executed whole while the menu's text command still waits for the
    // sequence `step` of its sequences, which holds `awaited`.
    virtual void lineEndsInEntry(
        int32_t /*menu*/, int32_t /*textCommand*/, int32_t /*step*/, SequenceKind /*awaited*/)
    {
    }
};

} // namespace Zalvoria
