#include "menu/Gs1MultiMenu.h"

namespace Zalvoria::Menu {

Gs1MultiMenu::Gs1MultiMenu(Gs1::AiRegistry* registry, TraceSink& trace)
    : MultiMenu(mLineBuffer, kLineCapacity, mFileBytes, kSettingsFileCapacity)
    , mGs1Menu(registry)
    , mDebugMenu(trace)
{
    addMenu(&mGs1Menu);
    addMenu(&mAffixMenu);
    addMenu(&mKeyboardMenu);
    addMenu(&mDebugMenu);
}

} // namespace Zalvoria::Menu
