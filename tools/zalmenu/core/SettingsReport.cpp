#include "SettingsReport.h"

#include "AiTextKinds.h"
#include "CommandCatalog.h"
#include "ReadableBytes.h"
#include "Symbologies.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Zalvoria::Tool {

namespace {

constexpr char kValueSection[] = "Value commands";
constexpr char kGs1TextSection[] = "GS1 texts";
constexpr char kAffixSection[] = "Prefixes and suffixes";

// A row of a text, shown quoted; entered in the readable notation.
SettingRow textRow(const char* section, std::string key, TextView text, std::string meaning)
{
    const std::string_view bytes(text.bytes, static_cast<size_t>(text.length > 0 ? text.length : 0));
    return {section, std::move(key), quotedText(bytes), std::move(meaning), readable(bytes)};
}

std::string orderList(const SettingsView& settings)
{
    std::string list;
    for (int32_t i = 0; i < settings.orderCount(); ++i)
        list += (i > 0 ? "," : "") + aiName(settings, settings.orderAt(i));
    return list;
}

// What one affix of a symbology does.
std::string affixMeaning(AffixKind kind, const char* symbology, TextView affix)
{
    std::string meaning = kind == AffixKind::Prefix ? "the prefix" : "the suffix";
    // GS1 data takes its own affixes in any symbology, a symbology's only other data.
    if (const char* title = titleOfAffixName(symbology))
        meaning += std::string(" of ") + title + " data that is not GS1 data";
    else
        meaning += std::string(" of ") + symbology + " data, in any symbology";
    if (SettingsView::isAimMarker(affix))
        meaning += "; the AIM marker, replaced by the AIM identifier";
    return meaning;
}

} // namespace

std::string quotedText(std::string_view bytes)
{
    if (bytes.empty())
        return kNoText;
    return '"' + readable(bytes) + '"';
}

std::string aiName(const SettingsView& settings, int32_t aiValue)
{
    const int32_t position = settings.aiPosition(aiValue);
    if (position < 0)
        return std::to_string(aiValue);
    const AiInfo ai = settings.ai(position);
    const std::string digits = ai.digits;
    return static_cast<int32_t>(digits.size()) < ai.digitCount ? digits + "n" : digits;
}

SettingsReport::SettingsReport(const SettingsView& settings)
{
    addValueCommands(settings);
    addGs1Texts(settings);
    addAffixes(settings);
}

void SettingsReport::addValueCommands(const SettingsView& settings)
{
    for (int32_t m = 0; m < settings.menuCount(); ++m) {
        for (int32_t i = 0; i < settings.commandCount(m); ++i) {
            const CommandInfo info = settings.command(m, i);
            if (!info.isValue)
                continue;
            const std::string command = std::string(info.prefix) + info.name;
            mRows.push_back({kValueSection, command, std::to_string(info.value),
                CommandCatalog::valueMeaning(info, info.value), std::to_string(info.value)});
        }
    }
}

void SettingsReport::addGs1Texts(const SettingsView& settings)
{
    const std::string order = orderList(settings);
    mRows.push_back({kGs1TextSection, setCommandName(TextOption::Order), order.empty() ? kNoText : order,
        "the AIs written first, in this order", order});
    mRows.push_back(
        textRow(kGs1TextSection, setCommandName(TextOption::Fnc1), settings.fnc1Text(), "the FNC1 text"));
    for (const AiTextKind& text : kAiTextKinds) {
        mRows.push_back(
            textRow(kGs1TextSection, setCommandName(text.option) + " ALL", settings.commonText(text.kind),
                std::string("the ") + text.what + " of every AI, used instead of their own while set"));
    }
    // An AI's own texts, listed only where there is one.
    for (const AiTextKind& text : kAiTextKinds) {
        for (int32_t position = 0; position < settings.aiCount(); ++position) {
            const TextView own = settings.ownText(position, text.kind);
            if (own.length == 0)
                continue;
            const AiInfo info = settings.ai(position);
            const std::string ai = aiName(settings, info.value);
            mRows.push_back(textRow(kGs1TextSection, setCommandName(text.option) + " " + ai, own,
                std::string("the ") + text.what + " of AI " + ai + ", " + info.description));
        }
    }
}

void SettingsReport::addAffixes(const SettingsView& settings)
{
    for (const AffixKind kind : {AffixKind::Prefix, AffixKind::Suffix}) {
        for (int32_t i = 0; i < settings.affixCount(); ++i) {
            const int32_t code = settings.affixCode(i);
            const char* name = SettingsView::symbologyName(code);
            const std::string symbology = name ? name : std::to_string(code);
            // What the library writes out: the affix up to a NUL it may hold.
            const TextView affix = settings.affix(kind, i);
            const std::string command
                = setCommandName(kind == AffixKind::Prefix ? TextOption::Prefix : TextOption::Suffix) + " ";
            mRows.push_back(textRow(
                kAffixSection, command + symbology, affix, affixMeaning(kind, symbology.c_str(), affix)));
        }
    }
}

std::string SettingsReport::text() const
{
    std::string text;
    for (auto first = mRows.begin(); first != mRows.end();) {
        const auto end = std::find_if(
            first, mRows.end(), [&first](const SettingRow& row) { return row.section != first->section; });
        size_t keyWidth = 0;
        size_t valueWidth = 0;
        for (auto row = first; row != end; ++row) {
            keyWidth = std::max(keyWidth, row->key.size());
            valueWidth = std::max(valueWidth, row->value.size());
        }
        text += (first == mRows.begin() ? "" : "\n") + first->section + "\n";
        for (auto row = first; row != end; ++row) {
            std::string line
                = "  " + row->key + std::string(keyWidth - row->key.size() + 2, ' ') + row->value;
            if (!row->meaning.empty())
                line += std::string(valueWidth - row->value.size() + 2, ' ') + row->meaning;
            text += line + "\n";
        }
        first = end;
    }
    return text;
}

namespace {

const SettingRow* findRow(const std::vector<SettingRow>& rows, const SettingRow& like)
{
    const auto found = std::find_if(rows.begin(), rows.end(),
        [&like](const SettingRow& row) { return row.section == like.section && row.key == like.key; });
    return found == rows.end() ? nullptr : &*found;
}

std::string change(const std::string& key, const std::string& was, const SettingRow* now)
{
    std::string line = key + ": " + was + " -> " + (now ? now->value : kNoText);
    if (now && !now->meaning.empty())
        line += " (" + now->meaning + ")";
    return line + "\n";
}

} // namespace

std::string SettingsReport::changes(const SettingsReport& after) const
{
    std::string text;
    for (const SettingRow& now : after.mRows) {
        const SettingRow* before = findRow(mRows, now);
        if (!before || before->value != now.value)
            text += change(now.key, before ? before->value : kNoText, &now);
    }
    // A setting that only exists while it has a value, such as one AI's own header.
    for (const SettingRow& before : mRows) {
        if (!findRow(after.mRows, before))
            text += change(before.key, before.value, nullptr);
    }
    return text;
}

} // namespace Zalvoria::Tool
