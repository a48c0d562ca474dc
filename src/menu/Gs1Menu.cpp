#include "menu/Gs1Menu.h"

#include "gs1/Gs1FormatSettings.h"
#include "interface/Result.h"

namespace Zalvoria::Menu {

namespace {

using Gs1::Gs1FormatSettings;
using Gs1::TextKind;

const MenuSpec& kSpec = kGs1MenuSpec;

// The settings file's largest values line is reckoned from the longest name.
constexpr bool valueNamesFitTheLargestLine()
{
    for (int32_t i = 0; i < kGs1MenuSpec.count; ++i) {
        const CommandSpec& spec = kGs1MenuSpec.commands[i];
        if (spec.kind == CommandKind::Value && nameLength(spec.name) > Gs1SettingsText::kLongestValueName)
            return false;
    }
    return true;
}
static_assert(valueNamesFitTheLargestLine());
static_assert(kGs1MenuSpec.count <= MenuCommand::kMaxCommands);

// A value names the output setting of its number; one outside the setting's range
// (only a settings file can bring one) gives the fallback.
template <typename Output> Output settingOf(int32_t value, Output last, Output fallback)
{
    return value >= 0 && value <= static_cast<int32_t>(last) ? static_cast<Output>(value) : fallback;
}

} // namespace

Gs1Menu::Gs1Menu(Gs1::Gs1FormatSettings& settings)
    : ByteTextMenu(kSpec)
    , mSettings(settings)
    , mSettingsText(mMenuCommand, settings)
{
}

void Gs1Menu::copyState(State& state) const
{
    mMenuCommand.copyValues(state.values);
    mEntry.copyState(state.entry);
    state.list = mAiList;
}

void Gs1Menu::restoreState(const State& state)
{
    mMenuCommand.restoreValues(state.values);
    mEntry.restoreState(state.entry);
    mAiList = state.list;
}

Gs1FormatSettings& Gs1Menu::settings()
{
    return mSettings;
}

void Gs1Menu::setEnabled(bool on)
{
    for (int32_t id = 0; id < kSpec.count; ++id) {
        if (kSpec.commands[id].sets == Setting::Gs1Formatting)
            mMenuCommand.setValueOfId(id, on ? 1 : 0);
    }
}

int32_t Gs1Menu::loadLine(const char* line, int32_t size)
{
    return mSettingsText.loadLine(line, size);
}

void Gs1Menu::restoreDefaults()
{
    settings().restoreFormatDefaults();
    mMenuCommand.restoreValues();
}

void Gs1Menu::refresh()
{
    for (int32_t id = 0; id < kSpec.count; ++id) {
        if (kSpec.commands[id].kind == CommandKind::Value)
            publish(kSpec.commands[id].sets, mMenuCommand.valueOfId(id));
    }
}

void Gs1Menu::publish(Setting setting, int32_t value)
{
    Gs1FormatSettings& s = mSettings;
    switch (setting) {
    case Setting::Gs1Formatting:
        s.mEnabled = value == 1;
        break;
    case Setting::AiStyle:
        s.setStyle(settingOf(value, Gs1::AiStyle::XmlElement, s.aiFormat().mStyle));
        break;
    case Setting::HeaderOnFirst:
        s.mHeaderOnFirst = value == 1;
        break;
    case Setting::TrailerOnLast:
        s.mTrailerOnLast = value == 1;
        break;
    case Setting::Fnc1Mode:
        s.mFnc1.mMode = settingOf(value, Gs1::Fnc1Mode::Text, s.mFnc1.mMode);
        break;
    case Setting::FullDate:
        s.setFullDate(value == 1);
        break;
    case Setting::OrderOnly:
        s.mOrderOnly = value == 1;
        break;
    case Setting::GtinMode:
        s.mGtinMode = settingOf(value, Gs1::GtinMode::Gtin14, Gs1::GtinMode::Off);
        break;
    case Setting::GtinCheckDigit:
        s.mGtinCheckDigit = value == 1;
        break;
    case Setting::DecimalPoint:
        s.setDecimalPoint(value == 1);
        break;
    case Setting::UrlMode:
        s.mUrlMode = settingOf(value, Gs1::UrlMode::BeforeGtin, Gs1::UrlMode::Off);
        break;
    default:
        break;
    }
}

int32_t Gs1Menu::applyCommand(int32_t id)
{
    const CommandSpec& spec = kSpec.commands[id];
    switch (spec.kind) {
    case CommandKind::Value:
        mMenuCommand.applyFound();
        return kSuccess;
    case CommandKind::Text:
        mEntry.start(id, spec.sequenceCount);
        return kSuccess;
    case CommandKind::Action:
        break;
    }
    // The actions empty a text at once, or restore every default.
    switch (spec.sets) {
    case Setting::Defaults:
        restoreDefaults();
        break;
    case Setting::OrderList:
        settings().clearOrderList();
        break;
    case Setting::Fnc1Text:
        settings().clearFnc1Text();
        break;
    default:
        settings().clearAllTexts(textKindOf(spec.sets));
        break;
    }
    return kSuccess;
}

int32_t Gs1Menu::takeSequence(int32_t command, int32_t stepsLeft, const char* bytes, int32_t length)
{
    const CommandSpec& spec = kSpec.commands[command];
    switch (spec.sets) {
    case Setting::OrderList:
        if (mAiList.parseAiList(bytes, length, settings()) != kSuccess)
            return kFailure;
        return mAiList.setOrderFromList(settings());
    case Setting::Fnc1Text:
        return settings().setFnc1Text(bytes, length);
    case Setting::Headers:
    case Setting::Separators:
    case Setting::Trailers:
        break;
    default:
        return kFailure;
    }
    if (operationOf(spec) == Operation::ClearListed) {
        if (mAiList.parseAiList(bytes, length, settings()) != kSuccess)
            return kFailure;
        return mAiList.clearTextForList(textKindOf(spec.sets), settings());
    }
    // The first sequence is the list, the second the text.
    if (stepsLeft == 1)
        return mAiList.parseAiList(bytes, length, settings());
    if (stepsLeft == 0)
        return mAiList.setTextForList(textKindOf(spec.sets), bytes, length, settings());
    return kFailure;
}

} // namespace Zalvoria::Menu
