#pragma once

#include "menu/AffixMenu.h"
#include "menu/Gs1DebugMenu.h"
#include "menu/Gs1Menu.h"
#include "menu/KeyboardMenu.h"
#include "menu/MultiMenu.h"

namespace Zalvoria::Gs1 {
class AiRegistry;
}

namespace Zalvoria::Platform {
class TraceSink;
}

namespace Zalvoria::Menu {

// The library's one container. Its menus are offered every command, refreshed,
// saved and loaded in the order they are added here.
class Gs1MultiMenu final : public MultiMenu {
public:
    // The GS1 menu writes the output settings and definitions of `registry`.
    Gs1MultiMenu(Gs1::AiRegistry* registry, Platform::TraceSink& trace);

    Gs1Menu& gs1Menu() { return mGs1Menu; }
    AffixMenu& affixMenu() { return mAffixMenu; }
    KeyboardMenu& keyboardMenu() { return mKeyboardMenu; }
    Gs1DebugMenu& debugMenu() { return mDebugMenu; }

private:
    Gs1Menu mGs1Menu;
    AffixMenu mAffixMenu;
    KeyboardMenu mKeyboardMenu;
    Gs1DebugMenu mDebugMenu;
};

} // namespace Zalvoria::Menu
