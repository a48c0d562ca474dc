#include "SettingsLines.h"

#include "AiTextKinds.h"
#include "CommandCatalog.h"
#include "SettingsReport.h"
#include "TextSetting.h"
#include "WordLists.h"

#include "Limits.h"

#include <algorithm>

namespace Zalvoria::Tool {

namespace {

constexpr char kAll[] = "ALL";

// One entry of a list: as the command takes it, and as a person reads it.
struct ListEntry {
    std::string item;
    std::string name;
};

// A text and the entries that share it, so that one line can set it for all of them.
struct SharedText {
    std::string text;
    std::vector<ListEntry> entries;
};

// Texts in the order first found, each with the entries that share it.
struct SharedTexts {
    std::vector<SharedText> groups;

    void add(const std::string& text, ListEntry entry)
    {
        auto group = std::find_if(
            groups.begin(), groups.end(), [&](const SharedText& shared) { return shared.text == text; });
        if (group == groups.end())
            group = groups.insert(group, {text, {}});
        group->entries.push_back(std::move(entry));
    }
};

std::string joinedNames(const std::vector<ListEntry>& entries, size_t first, size_t last)
{
    std::vector<std::string> names;
    for (size_t i = first; i < last; ++i)
        names.push_back(entries[i].name);
    return listed(names);
}

std::string joinedItems(const std::vector<ListEntry>& entries, size_t first, size_t last)
{
    std::string list;
    for (size_t i = first; i < last; ++i)
        list += (i > first ? "," : "") + entries[i].item;
    return list;
}

// An affix in words: the AIM marker by its job, any other by its bytes.
std::string affixWords(std::string_view bytes)
{
    if (SettingsView::isAimMarker({bytes.data(), static_cast<int32_t>(bytes.size())}))
        return "the AIM marker, replaced by the AIM identifier";
    return quotedText(bytes);
}

std::string textOf(TextView text)
{
    return std::string(text.bytes, static_cast<size_t>(text.length));
}

} // namespace

class SettingsLines::Planner {
public:
    Planner(SettingsLines& result, const SettingsView& settings, const LineFits& fits)
        : mResult(result)
        , mSettings(settings)
        , mFits(fits)
    {
    }

    void plan()
    {
        add({restoreLine(),
            {"restores every default: the GS1 settings, every prefix and suffix, the keyboard and debug "
             "settings"}});
        addValueCommands();
        addFnc1Text();
        addOrderList();
        for (const AiTextKind& kind : kAiTextKinds)
            addTexts(kind);
        addAffixes(AffixKind::Prefix);
        addAffixes(AffixKind::Suffix);
    }

private:
    bool fits(const std::string& line) const { return !mFits || mFits(line); }

    void add(PlannedLine line)
    {
        line.fits = fits(line.line);
        mResult.mLines.push_back(std::move(line));
    }

    void leaveOut(const std::string& setting, const std::string& why)
    {
        mResult.mUnreproducible.push_back({setting, why});
    }

    // Every value command whose value differs from its default, as few lines as fit.
    void addValueCommands()
    {
        PlannedLine line;
        int32_t commands = 0;
        for (int32_t m = 0; m < mSettings.menuCount(); ++m) {
            for (int32_t i = 0; i < mSettings.commandCount(m); ++i) {
                const CommandInfo info = mSettings.command(m, i);
                const int32_t value = info.value;
                if (!info.isValue || value == info.defaultValue)
                    continue;
                const std::string name = std::string(info.prefix) + info.name;
                const int32_t maximum = info.maximum;
                if (value < 0 || value > maximum) {
                    leaveOut(name,
                        "its value " + std::to_string(value) + " is outside 0 to " + std::to_string(maximum)
                            + ", which only a settings file holds");
                    continue;
                }
                const std::string command = name + std::to_string(value);
                const std::string words = command + ": " + CommandCatalog::valueMeaning(info, value);
                const std::string joined = line.line.empty() ? command : line.line + ";" + command;
                if (!line.line.empty() && (commands == kMaxCommandsPerLine || !fits(joined))) {
                    add(std::move(line));
                    line = {command, {words}, true};
                    commands = 1;
                    continue;
                }
                line.line = joined;
                line.sets.push_back(words);
                ++commands;
            }
        }
        if (!line.line.empty())
            add(std::move(line));
    }

    void addFnc1Text()
    {
        const TextView text = mSettings.fnc1Text();
        if (text.length == 0)
            return;
        const std::string bytes = textOf(text);
        add({TextSetting(TextOption::Fnc1, {}, bytes).commandLine(),
            {"the FNC1 text: " + quotedText(bytes)}});
    }

    // The order list as the settings file holds it, each AI by its value, which is
    // what the list entered gives back.
    void addOrderList()
    {
        if (mSettings.orderCount() == 0)
            return;
        std::string list;
        std::string names;
        for (int32_t i = 0; i < mSettings.orderCount(); ++i) {
            list += (i > 0 ? "," : "") + std::to_string(mSettings.orderAt(i));
            names += (i > 0 ? ", " : "") + aiName(mSettings, mSettings.orderAt(i));
        }
        if (list.size() > TextSetting::kMaxListBytes) {
            leaveOut(setCommandName(TextOption::Order),
                "the order list of " + std::to_string(mSettings.orderCount()) + " AIs is a text of "
                    + std::to_string(list.size()) + " bytes, and one byte entry holds at most "
                    + std::to_string(TextSetting::kMaxListBytes));
            return;
        }
        add({TextSetting(TextOption::Order, list, {}).commandLine(), {"the AI order list: " + names}});
    }

    // The common text alone when there is one, since the file then holds it alone;
    // otherwise each AI's own, the AIs that share a text in lists.
    void addTexts(const AiTextKind& kind)
    {
        const TextView common = mSettings.commonText(kind.kind);
        if (common.length > 0) {
            const std::string text = textOf(common);
            add({TextSetting(kind.option, kAll, text).commandLine(),
                {std::string("the ") + kind.what + " of every AI: " + quotedText(text)}});
            return;
        }
        SharedTexts shared;
        for (int32_t position = 0; position < mSettings.aiCount(); ++position) {
            const TextView own = mSettings.ownText(position, kind.kind);
            if (own.length == 0)
                continue;
            const int32_t value = mSettings.ai(position).value;
            shared.add(textOf(own), {std::to_string(value), aiName(mSettings, value)});
        }
        for (const SharedText& group : shared.groups) {
            addLists(group.entries, [&](const std::string& list, const std::string& names, size_t count) {
                return PlannedLine{TextSetting(kind.option, list, group.text).commandLine(),
                    {std::string("the ") + kind.what + " of AI" + (count > 1 ? "s " : " ") + names + ": "
                        + quotedText(group.text)},
                    true};
            });
        }
    }

    // Each symbology's affix up to a NUL it holds, which is what the file keeps; the
    // symbologies that share one in a list, or ALL when every one does.
    void addAffixes(AffixKind kind)
    {
        SharedTexts shared;
        for (int32_t i = 0; i < mSettings.affixCount(); ++i) {
            const TextView affix = mSettings.affix(kind, i);
            const char* name = SettingsView::symbologyName(mSettings.affixCode(i));
            if (affix.length == 0 || !name)
                continue;
            shared.add(textOf(affix), {name, name});
        }
        const bool prefix = kind == AffixKind::Prefix;
        const TextOption option = prefix ? TextOption::Prefix : TextOption::Suffix;
        const std::string what = prefix ? "the prefix of " : "the suffix of ";
        for (SharedText& group : shared.groups) {
            if (group.entries.size() == static_cast<size_t>(mSettings.affixCount()))
                group.entries = {{kAll, "every symbology's"}};
            addLists(group.entries, [&](const std::string& list, const std::string& listed, size_t) {
                return PlannedLine{TextSetting(option, list, group.text).commandLine(),
                    {what + listed + " data: " + affixWords(group.text)}, true};
            });
        }
    }

    // Lines for the entries, each with as many of them in turn as its list (at most
    // one byte entry) and the line allow; `compose` gives the line for a list.
    void addLists(const std::vector<ListEntry>& entries,
        const std::function<PlannedLine(const std::string& list, const std::string& names, size_t count)>&
            compose)
    {
        for (size_t first = 0; first < entries.size();) {
            size_t last = first + 1;
            PlannedLine line = compose(entries[first].item, entries[first].name, 1);
            while (last < entries.size() && fits(line.line)) {
                const std::string list = joinedItems(entries, first, last + 1);
                if (list.size() > TextSetting::kMaxListBytes)
                    break;
                PlannedLine longer = compose(list, joinedNames(entries, first, last + 1), last + 1 - first);
                if (!fits(longer.line))
                    break;
                line = std::move(longer);
                ++last;
            }
            add(std::move(line));
            first = last;
        }
    }

    SettingsLines& mResult;
    const SettingsView& mSettings;
    const LineFits& mFits;
};

std::string SettingsLines::restoreLine()
{
    std::string line;
    for (const MenuSpec* menu : kMenuSpecs) {
        for (int32_t i = 0; i < menu->count; ++i) {
            if (menu->commands[i].restores)
                line += (line.empty() ? "" : ";") + std::string(menu->prefix) + menu->commands[i].name;
        }
    }
    return line;
}

SettingsLines::SettingsLines(const SettingsView& settings, const LineFits& fits)
{
    Planner(*this, settings, fits).plan();
}

} // namespace Zalvoria::Tool
