#include "menu/Gs1MultiMenu.h"

namespace Zalvoria::Menu {

Gs1MultiMenu::Gs1MultiMenu(Platform::TraceSink& trace)
    : mDebugMenu(trace)
{
    addMenu(&mAffixMenu);
    addMenu(&mKeyboardMenu);
    addMenu(&mDebugMenu);
}

} // namespace Zalvoria::Menu
