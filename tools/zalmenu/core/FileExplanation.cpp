#include "FileExplanation.h"

#include "Messages.h"
#include "SystemReason.h"

#include "Limits.h"

#include <string_view>
#include <vector>

namespace Zalvoria::Tool {

namespace {

using Step = SettingsFileFailure::Step;

// Each menu as the words of a file name it.
struct MenuFile {
    const MenuSpec* menu;
    const char* name;
};

constexpr MenuFile kMenuFiles[] = {
    {&kGs1MenuSpec, "GS1 menu"},
    {&kAffixMenuSpec, "affix menu"},
    {&kKeyboardMenuSpec, "keyboard menu"},
    {&kDebugMenuSpec, "debug menu"},
};

const MenuFile* menuFile(const SettingsView& settings, int32_t menu)
{
    if (menu < 0 || menu >= settings.menuCount())
        return nullptr;
    for (const MenuFile& file : kMenuFiles) {
        if (file.menu == &settings.menuSpec(menu))
            return &file;
    }
    return nullptr;
}

// An element of the menu's lines: <GS1 cm="ENA">.
std::string element(const MenuSpec& menu, const char* command)
{
    return "<" + std::string(menu.fileTag) + " cm=\"" + command + "\">";
}

// Names joined as a person lists them: "A, B or C".
std::string alternatives(const std::vector<std::string>& names)
{
    std::string list;
    for (size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return list;
}

// The lines a load of the menu needs: its values line, when it has value commands, and
// the line of each text, named after the command that sets it.
std::string linesOf(const MenuFile& file)
{
    const MenuSpec& menu = *file.menu;
    const char* firstValue = nullptr;
    for (int32_t i = 0; i < menu.count && !firstValue; ++i) {
        if (menu.commands[i].kind == CommandKind::Value)
            firstValue = menu.commands[i].name;
    }
    std::vector<std::string> texts;
    for (int32_t i = 0; i < menu.textLineCount; ++i)
        texts.emplace_back(setCommandOf(menu, menu.textLines[i])->name);
    const std::string name = file.name;
    if (!firstValue) {
        std::vector<std::string> elements;
        for (const std::string& text : texts)
            elements.push_back(element(menu, text.c_str()));
        return "the " + name + "'s " + alternatives(elements) + " line";
    }
    if (texts.empty())
        return "the " + name + "'s line " + element(menu, firstValue);
    return "a line of the " + name + " (" + element(menu, firstValue) + "..., or the " + alternatives(texts)
        + " line)";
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
    return say(Message::MenuLinesMissing, {name, file ? linesOf(*file) : "a menu's line"});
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
