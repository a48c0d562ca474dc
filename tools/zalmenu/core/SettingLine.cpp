#include "SettingLine.h"

#include "Digits.h"
#include "Messages.h"
#include "TextSetting.h"

#include <optional>

namespace Zalvoria::Tool {

namespace {

Outcome unknownKey(std::string_view key)
{
    return Outcome::failure("'" + std::string(key) + "': " + say(Message::UnknownCommand));
}

// `target`: the list after the key's space, none without one; a list left empty
// after the space is the person's, and refused as the text options refuse it.
Outcome textLine(const SettingsView& settings, TextOption option, std::string_view key,
    std::optional<std::string_view> target, std::string_view entered, std::string& line)
{
    if (takesList(option) != target.has_value())
        return unknownKey(key);
    const std::string value
        = takesList(option) ? std::string(*target) + "=" + std::string(entered) : std::string(entered);
    TextSetting setting(option, {}, {});
    if (Outcome parsed
        = TextSetting::parse(option, value, settings, setting, TextSetting::Refusal::OfTheField);
        !parsed)
        return parsed;
    line = setting.commandLine();
    return {};
}

// A command of the menus' tables that takes no byte sequence.
Outcome tableLine(
    const SettingsView& settings, std::string_view key, std::string_view entered, std::string& line)
{
    for (int32_t m = 0; m < settings.menuCount(); ++m) {
        for (int32_t i = 0; i < settings.commandCount(m); ++i) {
            const CommandInfo command = settings.command(m, i);
            const std::string name = std::string(command.prefix) + command.name;
            if (name != key || command.sequenceCount > 0)
                continue;
            if (command.isValue && !allDigits(entered))
                return Outcome::failure(
                    "'" + name + "': " + say(Message::ValueMissing, {name, std::to_string(command.maximum)}));
            if (!command.isValue && !entered.empty())
                return unknownKey(std::string(key) + std::string(entered));
            line = name + std::string(entered);
            return {};
        }
    }
    return unknownKey(key);
}

} // namespace

Outcome settingLine(
    const SettingsView& settings, std::string_view key, std::string_view entered, std::string& line)
{
    const size_t space = key.find(' ');
    const std::string_view command = key.substr(0, space);
    std::optional<std::string_view> target;
    if (space != std::string_view::npos)
        target = key.substr(space + 1);
    TextOption option = TextOption::Prefix;
    if (textOptionOf(command, option))
        return textLine(settings, option, key, target, entered, line);
    if (target)
        return unknownKey(key);
    return tableLine(settings, key, entered, line);
}

} // namespace Zalvoria::Tool
