#include "SilentSettings.h"

#include "Messages.h"
#include "ReadableBytes.h"
#include "Symbologies.h"
#include "WordLists.h"

#include <algorithm>
#include <string_view>

namespace Zalvoria::Tool {

namespace {

// The FNC1 mode that writes the FNC1 text in place of GS.
constexpr int32_t kFnc1TextMode = 2;
constexpr std::string_view kGroupSeparatorText = "\x1d";
constexpr std::string_view kAllList = "ALL";

// The value of the command that sets `setting`; -1 when the menus have none.
int32_t valueOf(const SettingsView& settings, Setting setting)
{
    for (int32_t menu = 0; menu < settings.menuCount(); ++menu) {
        for (int32_t index = 0; index < settings.commandCount(menu); ++index) {
            const CommandInfo command = settings.command(menu, index);
            if (command.spec->sets == setting)
                return command.value;
        }
    }
    return -1;
}

} // namespace

std::vector<std::string> silentSettings(const SettingsView& settings)
{
    std::vector<std::string> warnings;
    const TextView fnc1 = settings.fnc1Text();
    const std::string_view text(fnc1.bytes, static_cast<size_t>(fnc1.length));
    const int32_t mode = valueOf(settings, Setting::Fnc1Mode);
    // A GS for a text writes what the other modes write.
    if (!text.empty() && text != kGroupSeparatorText && mode != kFnc1TextMode)
        warnings.push_back(say(Message::Fnc1TextUnused, {readable(text), std::to_string(mode)}));
    if (text.empty() && mode == kFnc1TextMode)
        warnings.push_back(say(Message::Fnc1TextEmpty));
    return warnings;
}

std::vector<std::string> newSilentSettings(
    const std::vector<std::string>& before, const SettingsView& settings)
{
    std::vector<std::string> brought;
    for (std::string& warning : silentSettings(settings)) {
        if (std::find(before.begin(), before.end(), warning) == before.end())
            brought.push_back(std::move(warning));
    }
    return brought;
}

std::string unreachedByAll(const TextSetting& setting)
{
    const bool affix = setting.option() == TextOption::Prefix || setting.option() == TextOption::Suffix;
    if (!affix || setting.list() != kAllList || setting.text().empty())
        return {};
    return say(Message::AllAffixesUnreached,
        {setting.option() == TextOption::Prefix ? "prefix" : "suffix", listed(titlesWithAffixes()),
            listed(titlesWithoutAffixes())});
}

} // namespace Zalvoria::Tool
