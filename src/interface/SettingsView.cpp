#include "interface/SettingsView.h"

#include "gs1/AiRegistry.h"
#include "interface/Engine.h"
#include "interface/Library.h"

#include <cstring>

namespace Zalvoria {

namespace {

TextView viewOf(const Gs1::UserText& text)
{
    return {text.text(), text.length()};
}

// The symbology names, which every affix menu holds alike.
const Format::ZalId& names()
{
    static const Format::ZalId table;
    return table;
}

} // namespace

SettingsView::SettingsView(const Engine& engine)
    : mLibrary(engine.library())
{
}

SettingsView::SettingsView(const Library& library)
    : mLibrary(library)
{
}

int32_t SettingsView::menuCount() const
{
    return mLibrary.menus().menuCount();
}

const MenuSpec& SettingsView::menuSpec(int32_t menu) const
{
    return mLibrary.menus().menuAt(menu)->commandTable()->spec();
}

const char* SettingsView::menuPrefix(int32_t menu) const
{
    const Menu::MenuCommand* table
        = menu >= 0 && menu < menuCount() ? mLibrary.menus().menuAt(menu)->commandTable() : nullptr;
    return table ? table->prefix() : "";
}

int32_t SettingsView::commandCount(int32_t menu) const
{
    const Menu::MenuCommand* table
        = menu >= 0 && menu < menuCount() ? mLibrary.menus().menuAt(menu)->commandTable() : nullptr;
    return table ? table->count() : 0;
}

CommandInfo SettingsView::command(int32_t menu, int32_t index) const
{
    const Menu::MenuCommand& table = *mLibrary.menus().menuAt(menu)->commandTable();
    const CommandSpec& spec = table.commandAt(index);
    return {table.prefix(), spec.name, spec.kind == CommandKind::Value, spec.maximum, spec.defaultValue,
        table.valueAt(index), spec.sequenceCount, {spec.sequences[0], spec.sequences[1]}, &spec,
        &table.spec()};
}

int32_t SettingsView::longestMenuText() const
{
    return Menu::Gs1MultiMenu::kLineCapacity - 1;
}

TextView SettingsView::fnc1Text() const
{
    return viewOf(mLibrary.gs1Settings().mFnc1.mText);
}

TextView SettingsView::commonText(TextKind kind) const
{
    return viewOf(mLibrary.gs1Settings().aiFormat().commonText(kind));
}

int32_t SettingsView::orderCount() const
{
    return mLibrary.gs1Settings().mOrderCount;
}

int32_t SettingsView::orderAt(int32_t index) const
{
    return index >= 0 && index < orderCount() ? mLibrary.gs1Settings().mOrderList[index] : kNone;
}

int32_t SettingsView::aiCount() const
{
    return Gs1::AiRegistry::definitionCount();
}

AiInfo SettingsView::ai(int32_t position) const
{
    const Gs1::AiRow& row = Gs1::kAiTable[position];
    const Gs1::Gs1AiCode code = Gs1::AiRegistry::aiCodeAt(position);
    return {code.value(), row.ai, code.digitCount(), row.description, row.field == Gs1::FieldKind::Variable,
        row.length, row.predefinedLength};
}

int32_t SettingsView::aiPosition(int32_t aiValue) const
{
    return Gs1::AiRegistry::positionOf(aiValue);
}

TextView SettingsView::ownText(int32_t position, TextKind kind) const
{
    return viewOf(mLibrary.gs1Settings().ownText(position, kind));
}

int32_t SettingsView::affixCount() const
{
    return mLibrary.menus().affixMenu().affixes().count();
}

int32_t SettingsView::affixCode(int32_t index) const
{
    return mLibrary.menus().affixMenu().affixes().codeAt(index);
}

TextView SettingsView::affix(AffixKind kind, int32_t index) const
{
    const Format::AffixTable& affixes = mLibrary.menus().affixMenu().affixes();
    const Format::AffixTable::Affix* affix = affixes.find(kind, affixes.codeAt(index));
    return affix ? TextView{affix->bytes, affix->textLength} : TextView{};
}

int32_t SettingsView::symbologyCount()
{
    return names().count();
}

const char* SettingsView::symbologyNameAt(int32_t index)
{
    return names().symbologyName(names().codeAt(index));
}

const char* SettingsView::symbologyName(int32_t code)
{
    return names().symbologyName(code);
}

int32_t SettingsView::symbologyCode(const char* name, int32_t length)
{
    const int32_t code = names().symbologyCode(name, length);
    return code == Format::ZalId::kUnknown ? kNone : code;
}

bool SettingsView::isAimMarker(TextView affix)
{
    return affix.length == Format::kAimMarkerLength
        && std::memcmp(affix.bytes, Format::kAimMarker, Format::kAimMarkerLength) == 0;
}

} // namespace Zalvoria
