#pragma once

#include <functional>
#include <string>
#include <vector>

#include "SettingsView.h"

namespace Zalvoria::Tool {

// One command line that brings a reader towards some settings, with what it sets.
struct PlannedLine {
    std::string line; // as the library executes it, without the scanned lead-in
    std::vector<std::string> sets; // each setting it gives, in words
    bool fits = true; // whether it fits the symbol it is planned for
};

// A setting that only a settings file can hold, which no command line gives.
struct UnreproducibleSetting {
    std::string setting; // "KBDALT", "GS1ORDBK2"
    std::string why;
};

// Whether a line, as planned (without the lead-in), fits the symbol that will carry
// it with its lead-in.
using LineFits = std::function<bool(const std::string& line)>;

// The command lines that give a reader in any state exactly the settings of a
// library (its view): executed in order on a fresh library, they write the same settings file,
// byte for byte. The first line restores every default; then come the value commands
// that differ from their defaults, the FNC1 text, the order list, the header,
// separator and trailer texts (AIs that share a text in one list) and the prefixes and
// suffixes (symbologies that share one in one list). Each text command stands in one
// line with all its byte entries, each sequence at most 100 bytes, each line at most
// 100 commands; lists are split so that every line fits `fits`. A line that cannot be
// split further and still does not fit is planned all the same, marked.
class SettingsLines {
public:
    // Every menu's defaults command, and both commands that empty every affix, for
    // which no defaults command exists: the commands whose specification the restore
    // line includes, in the menus' order ("GS1DFT;PRECA2;SUFCA2;KBDDFT;DBGDFT").
    static std::string restoreLine();

    explicit SettingsLines(const SettingsView& settings, const LineFits& fits = {});

    const std::vector<PlannedLine>& lines() const { return mLines; }
    // The settings the lines leave at their defaults, since only a file can hold them.
    const std::vector<UnreproducibleSetting>& unreproducible() const { return mUnreproducible; }

private:
    class Planner;

    std::vector<PlannedLine> mLines;
    std::vector<UnreproducibleSetting> mUnreproducible;
};

} // namespace Zalvoria::Tool
