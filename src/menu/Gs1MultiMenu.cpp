#include "menu/Gs1MultiMenu.h"

#include <cstring>

namespace Zalvoria::Menu {

Gs1MultiMenu::Gs1MultiMenu(Gs1::Gs1FormatSettings& gs1Settings, TraceSink& trace)
    : MultiMenu(mLineBuffer, kLineCapacity, mFileBytes, kSettingsFileCapacity)
    , mGs1Menu(gs1Settings)
    , mDebugMenu(trace)
{
    addMenu(&mGs1Menu);
    addMenu(&mAffixMenu);
    addMenu(&mKeyboardMenu);
    addMenu(&mDebugMenu);
}

void Gs1MultiMenu::copyState(State& state) const
{
    mGs1Menu.copyState(state.gs1);
    mAffixMenu.copyState(state.affix);
    mKeyboardMenu.copyValues(state.keyboard);
    mDebugMenu.copyValues(state.debug);
}

void Gs1MultiMenu::restoreState(const State& state)
{
    mGs1Menu.restoreState(state.gs1);
    mAffixMenu.restoreState(state.affix);
    mKeyboardMenu.restoreValues(state.keyboard);
    mDebugMenu.restoreValues(state.debug);
}

bool Gs1MultiMenu::State::sameTextAs(const State& other) const
{
    return std::memcmp(gs1.values, other.gs1.values, sizeof gs1.values) == 0
        && std::memcmp(keyboard, other.keyboard, sizeof keyboard) == 0
        && std::memcmp(debug, other.debug, sizeof debug) == 0
        && affix.affixes.sameTextAs(other.affix.affixes);
}

} // namespace Zalvoria::Menu
