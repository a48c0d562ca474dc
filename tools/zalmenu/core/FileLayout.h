#pragma once

#include "SettingsView.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zalvoria::Tool {

// One line of a menu's settings text: the value line, a text's line of hexadecimal
// digits, or a section of KK entries.
struct FilePart {
    enum class Kind { Values, Hex, Entries };
    Kind kind = Kind::Values;
    // What the keys of its entries name: AIs or symbologies.
    SequenceKind keys = SequenceKind::AiList;
    // Whether it holds user texts, which the reader keeps up to their first 30 bytes.
    bool holdsText = false;
    // The cm of each of its elements: every value command of the menu for the value
    // line, the one text command otherwise ("FNCBK2").
    std::vector<std::string> names;
    std::string tag; // its first start tag: <GS1 cm="FNCBK2">
};

// One menu's part of the settings file: the name of its elements and its lines, in
// the order in which the menu takes them.
struct FileMenu {
    std::string prefix; // of its commands: "GS1", "" for the affix menu
    std::string element; // of its elements: "GS1", "UNM"
    std::vector<FilePart> parts;
};

// Where an element belongs: its menu, its part, and for a value its place in the line.
struct FileSetting {
    int32_t menu = -1;
    int32_t part = -1;
    int32_t value = -1;
};

// What the library writes in a settings file and which menu takes each line, as the
// library itself tells it: its own file of every default, loaded back with an
// observer. Made once.
class FileLayout {
public:
    static const FileLayout& ofLibrary();

    const std::vector<FileMenu>& menus() const { return mMenus; }
    // The menu whose elements have this name; with `anyCase`, one whose name differs
    // only in case. -1 for none.
    int32_t menuOf(std::string_view element, bool anyCase = false) const;
    // The menu and part that a setting of the file, such as ("GS1", "FNCBK2"), stands in.
    FileSetting settingOf(int32_t menu, std::string_view cm) const;
    // Whether elements of this name stand around the menus' lines, as the root does.
    bool isFrame(std::string_view element) const;

private:
    FileLayout();

    std::vector<FileMenu> mMenus;
    std::vector<std::string> mFrames;
};

} // namespace Zalvoria::Tool
