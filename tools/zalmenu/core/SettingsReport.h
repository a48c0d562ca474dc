#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SettingsView.h"

namespace Zalvoria::Tool {

// How an empty text or an absent setting is shown.
inline const std::string kNoText = "(none)";

// A user text as show writes it: quoted and readable, so that blanks show; kNoText
// when empty.
std::string quotedText(std::string_view bytes);
// An AI by its value as a person writes it: "01", and "310n" for a measure family.
std::string aiName(const SettingsView& settings, int32_t aiValue);

// One setting as show prints it: "GS1AIENA", "2", "AIs in parentheses".
struct SettingRow {
    std::string section; // the heading it is listed under
    std::string key; // the command that sets it, with what it applies to
    std::string value; // readable
    std::string meaning;
    // The value as a person enters it again: the number, the AIs of a list, the text
    // in the readable notation without quotes; empty for an empty text or list.
    std::string entered;
};

// Every setting of a library, read from its settings view, since the C functions give
// no way to read a setting back.
class SettingsReport {
public:
    explicit SettingsReport(const SettingsView& settings);

    const std::vector<SettingRow>& rows() const { return mRows; }

    // The table, by section, with aligned columns.
    std::string text() const;
    // One line per setting whose value differs in `after`: "KBDALT: 0 -> 1 (...)".
    std::string changes(const SettingsReport& after) const;

private:
    void addValueCommands(const SettingsView& settings);
    void addGs1Texts(const SettingsView& settings);
    void addAffixes(const SettingsView& settings);

    std::vector<SettingRow> mRows;
};

} // namespace Zalvoria::Tool
