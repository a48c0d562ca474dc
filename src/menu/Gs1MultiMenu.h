#pragma once

#include "menu/AffixMenu.h"
#include "menu/Gs1DebugMenu.h"
#include "menu/Gs1Menu.h"
#include "menu/Gs1SettingsText.h"
#include "menu/KeyboardMenu.h"
#include "menu/MultiMenu.h"

namespace Zalvoria::Gs1 {
class Gs1FormatSettings;
}

namespace Zalvoria {
class TraceSink;
}

namespace Zalvoria::Menu {

// The library's one container. Its menus are offered every command, refreshed,
// saved and loaded in the order they are added here.
class Gs1MultiMenu final : public MultiMenu {
public:
    // One menu's settings text while it is written, or one line of the file while it
    // is read, with its NUL: room for the largest text a menu of the library writes,
    // the GS1 menu's, so that every state the menus can reach is saved and read whole.
    static constexpr int32_t kLineCapacity = Gs1SettingsText::kLargestTextLength + 1;
    // Every file whose lines fit the 1999 characters of earlier readers reads as before.
    static_assert(kLineCapacity >= 2000);
    static_assert(AffixMenu::kLargestTextLength < kLineCapacity);

    // The GS1 menu writes `gs1Settings`.
    Gs1MultiMenu(Gs1::Gs1FormatSettings& gs1Settings, TraceSink& trace);

    // Every menu's state, as a snapshot keeps it; the GS1 output settings are the
    // library's.
    struct State {
        Gs1Menu::State gs1;
        AffixMenu::State affix;
        int32_t keyboard[MenuCommand::kMaxCommands];
        int32_t debug[MenuCommand::kMaxCommands];

        // Whether the menus' settings texts would be the same for both, apart from the
        // GS1 output settings: every value, and the affixes as texts.
        bool sameTextAs(const State& other) const;
    };
    void copyState(State& state) const;
    void restoreState(const State& state);

    Gs1Menu& gs1Menu() { return mGs1Menu; }
    AffixMenu& affixMenu() { return mAffixMenu; }
    const AffixMenu& affixMenu() const { return mAffixMenu; }
    KeyboardMenu& keyboardMenu() { return mKeyboardMenu; }
    Gs1DebugMenu& debugMenu() { return mDebugMenu; }

private:
    // Left as they are at construction: each use writes before it reads.
    char mLineBuffer[kLineCapacity];
    char mFileBytes[kSettingsFileCapacity];
    Gs1Menu mGs1Menu;
    AffixMenu mAffixMenu;
    KeyboardMenu mKeyboardMenu;
    Gs1DebugMenu mDebugMenu;
};

} // namespace Zalvoria::Menu
