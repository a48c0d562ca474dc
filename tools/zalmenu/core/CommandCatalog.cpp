#include "SettingMeanings.h"

#include <string_view>

namespace Zalvoria::Tool {

namespace {

struct Meaning {
    std::string_view command;
    const char* values[4]; // by value, from 0
};

// One row per value command, by menu.
constexpr Meaning kMeanings[] = {
    {"GS1ENA", {"GS1 formatting off: the data passes through unchanged", "GS1 formatting on"}},
    {"GS1AIENA", {"AIs not written", "AIs as plain digits", "AIs in parentheses", "AIs as XML elements"}},
    {"GS1AIHDRFENA", {"no header before the first AI", "the header also before the first AI"}},
    {"GS1AITRLLENA", {"no trailer after the last AI", "the trailer also after the last AI"}},
    {"GS1FNCENA",
        {"nothing ends a variable-length field", "GS ends a variable-length field",
            "the FNC1 text ends a variable-length field"}},
    {"GS1DATENA", {"a day 00 is left out of dates", "dates always with six digits"}},
    {"GS1EXLENA", {"every AI is written", "only the AIs of a non-empty order list are written"}},
    {"GS1GTINENA",
        {"GTIN-only output off", "GTIN-only output, GTIN-13 form", "GTIN-only output, GTIN-14 form"}},
    {"GS1GTINCKD", {"GTIN-only output without check digit", "GTIN-only output with check digit"}},
    {"GS1DCPENA", {"measures without decimal point", "measures with decimal point"}},
    {"GS1URLENA",
        {"URL output off", "URL output tried after the GTIN form", "URL output tried before the GTIN form"}},
    {"KBDALT",
        {"keyboard setting 0; no output depends on it", "keyboard setting 1; no output depends on it",
            "keyboard setting 2; no output depends on it"}},
    {"DBGWRNSAME", {"off", "on"}},
};

} // namespace

std::string meaningOf(const std::string& command, int32_t value, int32_t maximum)
{
    // Only a settings file can bring a value the command would refuse.
    if (value < 0 || value > maximum)
        return "outside 0 to " + std::to_string(maximum) + ", as loaded from a settings file";
    for (const Meaning& meaning : kMeanings) {
        if (meaning.command == command && value < 4 && meaning.values[value])
            return meaning.values[value];
    }
    return {};
}

} // namespace Zalvoria::Tool
