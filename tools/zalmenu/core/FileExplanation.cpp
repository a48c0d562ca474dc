#include "FileExplanation.h"

#include "Messages.h"
#include "SystemReason.h"

#include "interface/Limits.h"
#include "menu/DecoderMenu.h"
#include "menu/Gs1MultiMenu.h"
#include "menu/MenuCommand.h"

#include <string_view>

namespace Zalvoria::Tool {

namespace {

using Step = SettingsFileFailure::Step;

struct MenuFile {
    std::string_view prefix; // of the menu's commands
    const char* name;
    const char* lines; // the lines a load of the menu needs
};

constexpr MenuFile kMenuFiles[] = {
    {"GS1", "GS1 menu",
        "a line of the GS1 menu (<GS1 cm=\"ENA\">..., or the FNCBK2, ORDBK2, AIHDRBK2, AISPRBK2 or AITRLBK2 "
        "line)"},
    {"", "affix menu", "the affix menu's <UNM cm=\"PREBK2\"> or <UNM cm=\"SUFBK2\"> line"},
    {"KBD", "keyboard menu", "the keyboard menu's line <KBD cm=\"ALT\">"},
    {"DBG", "debug menu", "the debug menu's line <DBG cm=\"WRNSAME\">"},
};

const MenuFile* menuFile(const Menu::MultiMenu& menus, int32_t menu)
{
    const Menu::MenuCommand* table
        = menu >= 0 && menu < menus.menuCount() ? menus.menuAt(menu)->commandTable() : nullptr;
    for (const MenuFile& file : kMenuFiles) {
        if (table && file.prefix == table->prefix())
            return &file;
    }
    return nullptr;
}

// `reading`: the reason is a load's, for which a pipe is a file like any.
std::string fileReason(const FileError& error, const std::string& path, bool reading)
{
    if (path.empty())
        return say(Message::PathEmpty);
    switch (error.kind) {
    case FileError::Kind::PathRefused:
        return say(Message::PathTooLong, {std::to_string(kMaxPathLength)});
    case FileError::Kind::System:
        return systemReason(error.code);
    case FileError::Kind::DirectoryNotWritable:
        return say(Message::DirectoryNotWritable, {systemReason(error.code)});
    case FileError::Kind::NotARegularFile:
        return say(reading ? Message::IsADevice : Message::NotARegularFile);
    case FileError::Kind::TooLarge:
        return say(Message::FileTooLarge, {std::to_string(kSettingsFileCapacity)});
    case FileError::Kind::NoWriter:
        return say(Message::NoWriter);
    case FileError::Kind::None:
        break;
    }
    return say(Message::WriteFailed);
}

} // namespace

bool fileUnreadable(const Menu::MultiMenu& menus)
{
    const Step step = menus.lastFileFailure().step;
    return step == Step::Open || step == Step::Read;
}

std::string explainLoadFailure(const Menu::MultiMenu& menus, const std::string& path)
{
    const SettingsFileFailure& failure = menus.lastFileFailure();
    // A directory fails its first read, or on Windows does not open at all, for want
    // of access: either way that it is one is the reason a person needs.
    if (isDirectory(path))
        return say(Message::CannotRead, {path, say(Message::IsADirectory)});
    if (fileUnreadable(menus))
        return say(Message::CannotRead, {path, fileReason(failure.error, path, true)});
    return explainMissingLines(menus, path);
}

std::string explainMissingLines(const Menu::MultiMenu& menus, const std::string& name)
{
    const MenuFile* file = menuFile(menus, menus.lastFileFailure().menu);
    return say(Message::MenuLinesMissing, {name, file ? file->lines : "a menu's line"});
}

std::string explainMenuTextFailure(const Menu::MultiMenu& menus, int32_t menu)
{
    const MenuFile* file = menuFile(menus, menu);
    return say(Message::MenuTextTooLong,
        {file ? file->name : "menu", std::to_string(Menu::Gs1MultiMenu::kLineCapacity - 1)});
}

std::string explainSaveFailure(const Menu::MultiMenu& menus, const std::string& path)
{
    const SettingsFileFailure& failure = menus.lastFileFailure();
    if (failure.step == Step::MenuText)
        return say(Message::CannotWrite, {path, explainMenuTextFailure(menus, failure.menu)});
    return say(Message::CannotWrite, {path, fileReason(failure.error, path, false)});
}

} // namespace Zalvoria::Tool
