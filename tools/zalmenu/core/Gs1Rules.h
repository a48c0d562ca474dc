#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Zalvoria::Tool {

// What GS1 allows in the data field of each AI the reader knows: the field's parts in
// order, each with its characters, its length and the rule its value follows. The
// reader checks none of this; the tool warns of data that breaks it.

// The characters a part may hold: digits; or GS1's character set 82, the printable
// ASCII characters but for space, '#', '$', '@', '[', '\', ']', '^', '`', '{', '|',
// '}' and '~'.
enum class Gs1Characters : uint8_t { Digits, Set82 };

// The rule a part's value follows beyond its characters.
enum class Gs1Value : uint8_t {
    Any,
    // Its last digit is the check digit of the digits before it.
    CheckDigit,
    // A date YYMMDD that exists; or one whose day may also be 00, which stands for the
    // whole month.
    Date,
    DateOrMonth,
    // A time of day: HH, HHMM, or MM with an optional SS after it.
    Hours,
    HoursMinutes,
    MinutesSeconds,
};

struct Gs1Part {
    Gs1Characters characters;
    // The fewest and the most characters; 0 fewest for a part that may be left out.
    uint8_t fewest;
    uint8_t most;
    Gs1Value value;
};

struct Gs1Rule {
    // The AI's digits; a measure family (310n) by its first three.
    std::string_view ai;
    Gs1Part parts[3];
    uint8_t partCount;
};

// The rule of an AI as the reader's table names it ("01", "310"); null for one GS1's
// rules here do not cover.
const Gs1Rule* gs1RuleOf(std::string_view ai);

// Every rule, for tests that hold them against the reader's table.
const Gs1Rule* gs1Rules(size_t& count);

} // namespace Zalvoria::Tool
