#include "FileExplanation.h"

#include "Messages.h"
#include "SystemReason.h"

#include "Limits.h"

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

const MenuFile* menuFile(const SettingsView& settings, int32_t menu)
{
    if (menu < 0 || menu >= settings.menuCount())
        return nullptr;
    for (const MenuFile& file : kMenuFiles) {
        if (file.prefix == settings.menuPrefix(menu))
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

bool fileUnreadable(const SettingsFileFailure& failure)
{
    return failure.step == Step::Open || failure.step == Step::Read;
}

std::string explainLoadFailure(
    const SettingsFileFailure& failure, const SettingsView& settings, const std::string& path)
{
    // A directory fails its first read, or on Windows does not open at all, for want
    // of access: either way that it is one is the reason a person needs.
    if (isDirectory(path))
        return say(Message::CannotRead, {path, say(Message::IsADirectory)});
    if (fileUnreadable(failure))
        return say(Message::CannotRead, {path, fileReason(failure.error, path, true)});
    return explainMissingLines(failure, settings, path);
}

std::string explainMissingLines(
    const SettingsFileFailure& failure, const SettingsView& settings, const std::string& name)
{
    const MenuFile* file = menuFile(settings, failure.menu);
    return say(Message::MenuLinesMissing, {name, file ? file->lines : "a menu's line"});
}

std::string menuName(const SettingsView& settings, int32_t menu)
{
    const MenuFile* file = menuFile(settings, menu);
    return file ? file->name : "menu";
}

std::string explainMenuTextFailure(const SettingsView& settings, int32_t menu)
{
    const MenuFile* file = menuFile(settings, menu);
    return say(
        Message::MenuTextTooLong, {file ? file->name : "menu", std::to_string(settings.longestMenuText())});
}

std::string explainSaveFailure(
    const SettingsFileFailure& failure, const SettingsView& settings, const std::string& path)
{
    if (failure.step == Step::MenuText)
        return say(Message::CannotWrite, {path, explainMenuTextFailure(settings, failure.menu)});
    return say(Message::CannotWrite, {path, fileReason(failure.error, path, false)});
}

std::string explainFileFailure(const FileError& error, const std::string& path)
{
    // The words of the tool's other files are the system's, whatever the directory.
    std::string reason;
    switch (error.kind) {
    case FileError::Kind::NotARegularFile:
        reason = say(Message::NotARegularFile);
        break;
    case FileError::Kind::PathRefused:
        reason = say(Message::PathTooLongForFile);
        break;
    default:
        reason = isDirectory(path) ? say(Message::IsADirectory) : systemReason(error.code);
        break;
    }
    return say(Message::CannotWriteFile, {path, reason});
}

} // namespace Zalvoria::Tool
