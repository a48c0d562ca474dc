#include "SettingsReport.h"

#include "AiTextKinds.h"
#include "CommandCatalog.h"
#include "ReadableBytes.h"

#include "gs1/AiRegistry.h"
#include "interface/Library.h"
#include "menu/DecoderMenu.h"
#include "menu/MenuCommand.h"
#include "menu/MultiMenu.h"
#include "symbology/ZalId.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Zalvoria::Tool {

namespace {

constexpr char kValueSection[] = "Value commands";
constexpr char kGs1TextSection[] = "GS1 texts";
constexpr char kAffixSection[] = "Prefixes and suffixes";

// A row of a text, shown quoted; entered in the readable notation.
SettingRow textRow(
    const char* section, std::string key, const char* text, int32_t length, std::string meaning)
{
    const std::string_view bytes(text, static_cast<size_t>(length > 0 ? length : 0));
    return {section, std::move(key), quotedText(bytes), std::move(meaning), readable(bytes)};
}

std::string orderList(Gs1::AiRegistry& registry)
{
    const Gs1::Gs1FormatSettings& settings = registry.settings();
    std::string list;
    for (int32_t i = 0; i < settings.mOrderCount; ++i)
        list += (i > 0 ? "," : "") + aiName(registry, settings.mOrderList[i]);
    return list;
}

// What one affix of a symbology does.
std::string affixMeaning(Menu::AffixKind kind, const char* symbology, const char* affix)
{
    std::string meaning = std::string(kind == Menu::AffixKind::Prefix ? "the prefix" : "the suffix") + " of "
        + symbology + " data";
    if (std::string_view(symbology) == "GS1")
        meaning += ", which format writes";
    if (Format::isAimMarker(affix))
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

std::string aiName(Gs1::AiRegistry& registry, int32_t aiValue)
{
    const Gs1::Gs1ElementString* definition = registry.findDefinition(aiValue);
    if (!definition)
        return std::to_string(aiValue);
    const std::string digits = definition->aiCode().text();
    return static_cast<int32_t>(digits.size()) < definition->aiLength() ? digits + "n" : digits;
}

SettingsReport::SettingsReport(Library& library)
{
    addValueCommands(library);
    addGs1Texts(library);
    addAffixes(library);
}

void SettingsReport::addValueCommands(Library& library)
{
    const Menu::MultiMenu& menus = library.menus();
    for (int32_t m = 0; m < menus.menuCount(); ++m) {
        const Menu::MenuCommand* table = menus.menuAt(m)->commandTable();
        for (int32_t i = 0; table && i < table->count(); ++i) {
            if (table->kindAt(i) != Menu::CommandKind::Value)
                continue;
            const std::string command = std::string(table->prefix()) + table->nameAt(i);
            const int32_t value = table->valueAt(i);
            mRows.push_back({kValueSection, command, std::to_string(value),
                CommandCatalog::valueMeaning(command, value, table->maximumAt(i)), std::to_string(value)});
        }
    }
}

void SettingsReport::addGs1Texts(Library& library)
{
    Gs1::AiRegistry& registry = library.registry();
    const Gs1::Gs1FormatSettings& settings = registry.settings();
    const std::string order = orderList(registry);
    mRows.push_back({kGs1TextSection, "GS1ORDBK2", order.empty() ? kNoText : order,
        "the AIs written first, in this order", order});
    const Gs1::UserText& fnc1 = settings.mFnc1.mText;
    mRows.push_back(textRow(kGs1TextSection, "GS1FNCBK2", fnc1.text(), fnc1.length(), "the FNC1 text"));
    for (const AiTextKind& text : kAiTextKinds) {
        char common[Gs1::UserText::kMaxLength + 2];
        const int32_t length = settings.commonText(text.kind, common, sizeof common);
        mRows.push_back(textRow(kGs1TextSection, std::string(setCommandOf(text.option)) + " ALL", common,
            length, std::string("the ") + text.what + " of every AI, used instead of their own while set"));
    }
    // An AI's own texts, listed only where there is one.
    for (const AiTextKind& text : kAiTextKinds) {
        for (const Gs1::Gs1ElementString* definition : registry.definitions()) {
            const Gs1::UserText& own = definition->text(text.kind);
            if (own.isEmpty())
                continue;
            const std::string ai = aiName(registry, definition->aiValue());
            mRows.push_back(textRow(kGs1TextSection, std::string(setCommandOf(text.option)) + " " + ai,
                own.text(), own.length(),
                std::string("the ") + text.what + " of AI " + ai + ", " + definition->description()));
        }
    }
}

void SettingsReport::addAffixes(Library& library)
{
    const Menu::AffixTable& affixes = library.menus().affixMenu().affixes();
    const Format::ZalId names;
    for (const Menu::AffixKind kind : {Menu::AffixKind::Prefix, Menu::AffixKind::Suffix}) {
        for (int32_t i = 0; i < affixes.count(); ++i) {
            const int32_t code = affixes.codeAt(i);
            const char* name = names.symbologyName(code);
            const std::string symbology = name ? name : std::to_string(code);
            // What the library writes out: the affix up to a NUL it may hold.
            char affix[Menu::AffixTable::kAffixStorage] = {};
            affixes.copy(kind, code, affix, sizeof affix);
            const std::string command = kind == Menu::AffixKind::Prefix ? "PREBK2 " : "SUFBK2 ";
            mRows.push_back(textRow(kAffixSection, command + symbology, affix,
                static_cast<int32_t>(std::strlen(affix)), affixMeaning(kind, symbology.c_str(), affix)));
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
