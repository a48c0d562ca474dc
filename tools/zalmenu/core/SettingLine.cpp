#include "SettingLine.h"

#include "CommandCatalog.h"
#include "Digits.h"
#include "Messages.h"
#include "TextSetting.h"

#include "interface/Library.h"

#include <optional>

namespace Zalvoria::Tool {

namespace {

Outcome unknownKey(std::string_view key)
{
    return Outcome::failure("'" + std::string(key) + "': " + say(Message::UnknownCommand));
}

// `target`: the list after the key's space, none without one; a list left empty
// after the space is the person's, and refused as the text options refuse it.
Outcome textLine(Library& library, TextOption option, std::string_view key,
    std::optional<std::string_view> target, std::string_view entered, std::string& line)
{
    if (takesList(option) != target.has_value())
        return unknownKey(key);
    const std::string value
        = takesList(option) ? std::string(*target) + "=" + std::string(entered) : std::string(entered);
    TextSetting setting(option, {}, {});
    if (Outcome parsed = TextSetting::parse(option, value, library.registry(), setting); !parsed)
        return parsed;
    line = setting.commandLine();
    return {};
}

// A command of the menus' tables that takes no byte sequence.
Outcome tableLine(Library& library, std::string_view key, std::string_view entered, std::string& line)
{
    for (const CatalogMenu& menu : CommandCatalog::menus(library)) {
        for (const CatalogEntry& entry : menu.commands) {
            if (entry.command != key || !entry.sequences.empty())
                continue;
            if (entry.kind == Menu::CommandKind::Value && !allDigits(entered))
                return Outcome::failure("'" + entry.command
                    + "': " + say(Message::ValueMissing, {entry.command, std::to_string(entry.maximum)}));
            if (entry.kind == Menu::CommandKind::Action && !entered.empty())
                return unknownKey(std::string(key) + std::string(entered));
            line = entry.command + std::string(entered);
            return {};
        }
    }
    return unknownKey(key);
}

} // namespace

Outcome settingLine(Library& library, std::string_view key, std::string_view entered, std::string& line)
{
    const size_t space = key.find(' ');
    const std::string_view command = key.substr(0, space);
    std::optional<std::string_view> target;
    if (space != std::string_view::npos)
        target = key.substr(space + 1);
    TextOption option = TextOption::Prefix;
    if (textOptionOf(command, option))
        return textLine(library, option, key, target, entered, line);
    if (target)
        return unknownKey(key);
    return tableLine(library, key, entered, line);
}

} // namespace Zalvoria::Tool
