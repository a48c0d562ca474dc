#include "menu/Gs1Menu.h"

#include "gs1/Gs1FormatSettings.h"
#include "interface/Result.h"

namespace Zalvoria::Menu {

namespace {

using Gs1::Gs1FormatSettings;
using Gs1::TextKind;

enum class Action {
    Value, // the value takes effect at the next refresh
    Defaults, // every setting back to its default, at once
    SetOrder, // one sequence: the AI list that becomes the order list
    ClearOrder,
    SetTexts, // two sequences: the AI list (or ALL), then the text
    ClearTexts, // one sequence: the AI list (or ALL)
    ClearAllTexts,
    SetFnc1, // one sequence: the FNC1 text
    ClearFnc1,
};

struct CommandRule {
    const char* name;
    Action action;
    TextKind kind; // for the text actions
    int16_t maximum;
    int16_t defaultValue;
};

// In identifier order.
constexpr CommandRule kRules[Gs1Menu::kCommandCount] = {
    {"DFT", Action::Defaults, TextKind::Header, 0, 0},
    {"ENA", Action::Value, TextKind::Header, 1, 1},
    {"ORDBK2", Action::SetOrder, TextKind::Header, 0, 0},
    {"ORDCL2", Action::ClearOrder, TextKind::Header, 0, 0},
    {"AIENA", Action::Value, TextKind::Header, 3, 2},
    {"AIHDRBK2", Action::SetTexts, TextKind::Header, 0, 0},
    {"AIHDRCL2", Action::ClearTexts, TextKind::Header, 0, 0},
    {"AIHDRCA2", Action::ClearAllTexts, TextKind::Header, 0, 0},
    {"AISPRBK2", Action::SetTexts, TextKind::Separator, 0, 0},
    {"AISPRCL2", Action::ClearTexts, TextKind::Separator, 0, 0},
    {"AISPRCA2", Action::ClearAllTexts, TextKind::Separator, 0, 0},
    {"AITRLBK2", Action::SetTexts, TextKind::Trailer, 0, 0},
    {"AITRLCL2", Action::ClearTexts, TextKind::Trailer, 0, 0},
    {"AITRLCA2", Action::ClearAllTexts, TextKind::Trailer, 0, 0},
    {"AIHDRFENA", Action::Value, TextKind::Header, 1, 1},
    {"AITRLLENA", Action::Value, TextKind::Header, 1, 1},
    {"FNCENA", Action::Value, TextKind::Header, 2, 1},
    {"FNCBK2", Action::SetFnc1, TextKind::Header, 0, 0},
    {"FNCCL2", Action::ClearFnc1, TextKind::Header, 0, 0},
    {"DATENA", Action::Value, TextKind::Header, 1, 1},
    {"EXLENA", Action::Value, TextKind::Header, 1, 0},
    {"GTINENA", Action::Value, TextKind::Header, 2, 0},
    {"GTINCKD", Action::Value, TextKind::Header, 1, 0},
    {"DCPENA", Action::Value, TextKind::Header, 1, 0},
    {"URLENA", Action::Value, TextKind::Header, 2, 0},
};

// The settings file's largest values line is reckoned from the longest name.
constexpr bool valueNamesFitTheLargestLine()
{
    for (const CommandRule& rule : kRules) {
        int32_t length = 0;
        while (rule.name[length] != '\0')
            ++length;
        if (rule.action == Action::Value && length > Gs1SettingsText::kLongestValueName)
            return false;
    }
    return true;
}
static_assert(valueNamesFitTheLargestLine());

// A value names the output setting of its number; one outside the setting's range
// (only a settings file can bring one) gives the fallback.
template <typename Setting> Setting settingOf(int32_t value, Setting last, Setting fallback)
{
    return value >= 0 && value <= static_cast<int32_t>(last) ? static_cast<Setting>(value) : fallback;
}

// The byte sequences each text action takes, in order; none for the others.
struct Sequences {
    int32_t count;
    SequenceKind kinds[2];
};

constexpr Sequences sequencesOf(Action action)
{
    switch (action) {
    case Action::SetOrder:
        return {1, {SequenceKind::OrderList, SequenceKind::Text}};
    case Action::SetTexts:
        return {2, {SequenceKind::AiList, SequenceKind::Text}};
    case Action::ClearTexts:
        return {1, {SequenceKind::AiList, SequenceKind::Text}};
    case Action::SetFnc1:
        return {1, {SequenceKind::Text, SequenceKind::Text}};
    default:
        return {0, {SequenceKind::Text, SequenceKind::Text}};
    }
}

} // namespace

Gs1Menu::Gs1Menu(Gs1::Gs1FormatSettings& settings)
    : ByteTextMenu("GS1", kCommandCount)
    , mSettings(settings)
    , mSettingsText(mMenuCommand, settings)
{
    for (int32_t id = 0; id < kCommandCount; ++id) {
        const CommandRule& rule = kRules[id];
        const CommandKind kind = rule.action == Action::Value ? CommandKind::Value : CommandKind::Action;
        mMenuCommand.addCommand(rule.name, id, kind, rule.maximum, rule.defaultValue);
    }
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
    mMenuCommand.setValueOfId(Enable, on ? 1 : 0);
}

int32_t Gs1Menu::sequenceCount(int32_t command) const
{
    return command >= 0 && command < kCommandCount ? sequencesOf(kRules[command].action).count : 0;
}

SequenceKind Gs1Menu::sequenceKind(int32_t command, int32_t step) const
{
    if (command < 0 || command >= kCommandCount || step < 0 || step > 1)
        return SequenceKind::Text;
    return sequencesOf(kRules[command].action).kinds[step];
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
    const auto value = [this](CommandId id) { return static_cast<int32_t>(mMenuCommand.valueOfId(id)); };
    Gs1FormatSettings& s = settings();
    s.mEnabled = value(Enable) == 1;
    s.setStyle(settingOf(value(AiStyle), Gs1::AiStyle::XmlElement, s.aiFormat().mStyle));
    s.mHeaderOnFirst = value(HeaderOnFirst) == 1;
    s.mTrailerOnLast = value(TrailerOnLast) == 1;
    s.mFnc1.mMode = settingOf(value(Fnc1Mode), Gs1::Fnc1Mode::Text, s.mFnc1.mMode);
    s.setFullDate(value(FullDate) == 1);
    s.mOrderOnly = value(OrderOnly) == 1;
    s.mGtinMode = settingOf(value(GtinMode), Gs1::GtinMode::Gtin14, Gs1::GtinMode::Off);
    s.mGtinCheckDigit = value(GtinCheckDigit) == 1;
    s.setDecimalPoint(value(DecimalPoint) == 1);
    s.mUrlMode = settingOf(value(UrlMode), Gs1::UrlMode::BeforeGtin, Gs1::UrlMode::Off);
}

int32_t Gs1Menu::applyCommand(int32_t id)
{
    const CommandRule& rule = kRules[id];
    switch (rule.action) {
    case Action::Value:
        mMenuCommand.applyFound();
        break;
    case Action::Defaults:
        restoreDefaults();
        break;
    case Action::ClearOrder:
        settings().clearOrderList();
        break;
    case Action::ClearAllTexts:
        settings().clearAllTexts(rule.kind);
        break;
    case Action::ClearFnc1:
        settings().clearFnc1Text();
        break;
    case Action::SetOrder:
    case Action::SetTexts:
    case Action::ClearTexts:
    case Action::SetFnc1:
        mEntry.start(id, sequencesOf(rule.action).count);
        break;
    }
    return kSuccess;
}

int32_t Gs1Menu::takeSequence(int32_t command, int32_t stepsLeft, const char* bytes, int32_t length)
{
    const CommandRule& rule = kRules[command];
    switch (rule.action) {
    case Action::SetOrder:
        if (mAiList.parseAiList(bytes, length, settings()) != kSuccess)
            return kFailure;
        return mAiList.setOrderFromList(settings());
    case Action::SetTexts:
        // The first sequence is the list, the second the text.
        if (stepsLeft == 1)
            return mAiList.parseAiList(bytes, length, settings());
        if (stepsLeft == 0)
            return mAiList.setTextForList(rule.kind, bytes, length, settings());
        return kFailure;
    case Action::ClearTexts:
        if (mAiList.parseAiList(bytes, length, settings()) != kSuccess)
            return kFailure;
        return mAiList.clearTextForList(rule.kind, settings());
    case Action::SetFnc1:
        return settings().setFnc1Text(bytes, length);
    default:
        return kFailure;
    }
}

} // namespace Zalvoria::Menu
