#include "SettingsLines.h"

#include "AiTextKinds.h"
#include "CollectingTrace.h"
#include "CommandCatalog.h"
#include "SettingsReport.h"
#include "TextSetting.h"

#include "interface/Library.h"
#include "menu/AffixMenu.h"
#include "menu/DecoderMenu.h"
#include "menu/MenuCommand.h"
#include "symbology/ZalId.h"

#include <algorithm>
#include <memory>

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
    std::string names;
    for (size_t i = first; i < last; ++i)
        names += (i > first ? (i + 1 == last ? " and " : ", ") : "") + entries[i].name;
    return names;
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
    const std::string text(bytes);
    if (Format::isAimMarker(text.c_str()))
        return "the AIM marker, replaced by the AIM identifier";
    return quotedText(bytes);
}

} // namespace

class SettingsLines::Planner {
public:
    Planner(SettingsLines& result, Library& library, const LineFits& fits)
        : mResult(result)
        , mLibrary(library)
        , mFits(fits)
    {
    }

    void plan()
    {
        add({kRestoreLine,
            {"restores every default: the GS1 settings, every prefix and suffix, the keyboard and debug "
             "settings"}});
        addValueCommands();
        addFnc1Text();
        addOrderList();
        for (const AiTextKind& kind : kAiTextKinds)
            addTexts(kind);
        addAffixes(Menu::AffixKind::Prefix);
        addAffixes(Menu::AffixKind::Suffix);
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

    // Every value command whose value differs from the one a fresh library has, as
    // few lines as fit.
    void addValueCommands()
    {
        CollectingTrace quiet;
        const auto fresh = std::make_unique<Library>(quiet);
        fresh->onLoaderNotification();
        const Menu::MultiMenu& menus = mLibrary.menus();
        PlannedLine line;
        int32_t commands = 0;
        for (int32_t m = 0; m < menus.menuCount(); ++m) {
            const Menu::MenuCommand* table = menus.menuAt(m)->commandTable();
            const Menu::MenuCommand* defaults = fresh->menus().menuAt(m)->commandTable();
            for (int32_t i = 0; table && defaults && i < table->count(); ++i) {
                const int32_t value = table->valueAt(i);
                if (table->kindAt(i) != Menu::CommandKind::Value || value == defaults->valueAt(i))
                    continue;
                const std::string name = std::string(table->prefix()) + table->nameAt(i);
                const int32_t maximum = table->maximumAt(i);
                if (value < 0 || value > maximum) {
                    leaveOut(name,
                        "its value " + std::to_string(value) + " is outside 0 to " + std::to_string(maximum)
                            + ", which only a settings file holds");
                    continue;
                }
                const std::string command = name + std::to_string(value);
                const std::string words = command + ": " + CommandCatalog::valueMeaning(name, value, maximum);
                const std::string joined = line.line.empty() ? command : line.line + ";" + command;
                if (!line.line.empty()
                    && (commands == Menu::MultiMenu::kMaxCommandsPerLine || !fits(joined))) {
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
        const Gs1::UserText& text = mLibrary.registry().settings().mFnc1.mText;
        if (text.isEmpty())
            return;
        const std::string bytes(text.text(), static_cast<size_t>(text.length()));
        add({TextSetting(TextOption::Fnc1, {}, bytes).commandLine(),
            {"the FNC1 text: " + quotedText(bytes)}});
    }

    // The order list as the settings file holds it, each AI by its value, which is
    // what the list entered gives back.
    void addOrderList()
    {
        Gs1::AiRegistry& registry = mLibrary.registry();
        const Gs1::Gs1FormatSettings& settings = registry.settings();
        if (settings.mOrderCount == 0)
            return;
        std::string list;
        std::string names;
        for (int32_t i = 0; i < settings.mOrderCount; ++i) {
            list += (i > 0 ? "," : "") + std::to_string(settings.mOrderList[i]);
            names += (i > 0 ? ", " : "") + aiName(registry, settings.mOrderList[i]);
        }
        if (list.size() > TextSetting::kMaxListBytes) {
            leaveOut("GS1ORDBK2",
                "the order list of " + std::to_string(settings.mOrderCount) + " AIs is a text of "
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
        Gs1::AiRegistry& registry = mLibrary.registry();
        const Gs1::Gs1FormatSettings& settings = registry.settings();
        char buffer[Gs1::UserText::kMaxLength + 1];
        const int32_t commonLength = settings.commonText(kind.kind, buffer, sizeof buffer);
        if (commonLength > 0) {
            const std::string text(buffer, static_cast<size_t>(commonLength));
            add({TextSetting(kind.option, kAll, text).commandLine(),
                {std::string("the ") + kind.what + " of every AI: " + quotedText(text)}});
            return;
        }
        SharedTexts shared;
        for (const Gs1::Gs1ElementString* definition : registry.definitions()) {
            const Gs1::UserText& own = definition->text(kind.kind);
            if (own.isEmpty())
                continue;
            shared.add(std::string(own.text(), static_cast<size_t>(own.length())),
                {std::to_string(definition->aiValue()), aiName(registry, definition->aiValue())});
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
    void addAffixes(Menu::AffixKind kind)
    {
        const Menu::AffixTable& affixes = mLibrary.menus().affixMenu().affixes();
        const Format::ZalId names;
        SharedTexts shared;
        for (int32_t i = 0; i < affixes.count(); ++i) {
            const Menu::AffixTable::Affix* affix = affixes.find(kind, affixes.codeAt(i));
            const char* name = names.symbologyName(affixes.codeAt(i));
            if (!affix || affix->textLength == 0 || !name)
                continue;
            shared.add(std::string(affix->bytes, static_cast<size_t>(affix->textLength)), {name, name});
        }
        const bool prefix = kind == Menu::AffixKind::Prefix;
        const TextOption option = prefix ? TextOption::Prefix : TextOption::Suffix;
        const std::string what = prefix ? "the prefix of " : "the suffix of ";
        for (SharedText& group : shared.groups) {
            if (group.entries.size() == static_cast<size_t>(affixes.count()))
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
    Library& mLibrary;
    const LineFits& mFits;
};

SettingsLines::SettingsLines(Library& library, const LineFits& fits)
{
    Planner(*this, library, fits).plan();
}

} // namespace Zalvoria::Tool
