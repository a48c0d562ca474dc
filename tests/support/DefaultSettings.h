#pragma once

#include <string>
#include <vector>

namespace Zalvoria::Testing {

// The settings file's lines with every setting at its default.
constexpr char kDeclarationLines[] = "<?xml version=\"1.0\" encoding=\"Shift-Jis\" ?>\r\n<ZalMenu>\r\n";

// The GS1 menu's six lines, without their line ends.
inline const std::vector<std::string>& gs1DefaultLineList()
{
    static const std::vector<std::string> lines = {
        "<GS1 cm=\"ENA\">1</GS1><GS1 cm=\"AIENA\">2</GS1><GS1 cm=\"AIHDRFENA\">1</GS1><GS1 "
        "cm=\"AITRLLENA\">1</GS1>"
        "<GS1 cm=\"FNCENA\">1</GS1><GS1 cm=\"DATENA\">1</GS1><GS1 cm=\"EXLENA\">0</GS1><GS1 "
        "cm=\"GTINENA\">0</GS1>"
        "<GS1 cm=\"GTINCKD\">0</GS1><GS1 cm=\"DCPENA\">0</GS1><GS1 cm=\"URLENA\">0</GS1>",
        "<GS1 cm=\"FNCBK2\"></GS1>",
        "<GS1 cm=\"ORDBK2\"></GS1>",
        "<GS1 cm=\"AIHDRBK2\"></GS1>",
        "<GS1 cm=\"AISPRBK2\"></GS1>",
        "<GS1 cm=\"AITRLBK2\"></GS1>",
    };
    return lines;
}

// The same, each with the CR LF it has in the file.
inline std::string gs1DefaultLines()
{
    std::string text;
    for (const std::string& line : gs1DefaultLineList())
        text += line + "\r\n";
    return text;
}

constexpr char kAffixDefaultLines[] = "<UNM cm=\"PREBK2\"></UNM>\r\n<UNM cm=\"SUFBK2\"></UNM>\r\n";
constexpr char kKeyboardDefaultLine[] = "<KBD cm=\"ALT\">0</KBD>\r\n";
constexpr char kDebugDefaultLine[] = "<DBG cm=\"WRNSAME\">0</DBG>\r\n";
constexpr char kRootEndLine[] = "</ZalMenu>\r\n";

inline std::string defaultSettingsFile()
{
    return kDeclarationLines + gs1DefaultLines() + kAffixDefaultLines + kKeyboardDefaultLine
        + kDebugDefaultLine + kRootEndLine;
}

} // namespace Zalvoria::Testing
