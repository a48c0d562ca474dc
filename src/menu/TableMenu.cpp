#include "menu/TableMenu.h"

namespace Zalvoria::Menu {

void TableMenu::restoreDefaults()
{
    mExecute = true;
    mMenuCommand.restoreValues();
}

int32_t TableMenu::describeValues(char* buffer, int32_t capacity)
{
    return mMenuCommand.describeValues(buffer, capacity);
}

void TableMenu::applyFound()
{
    if (mMenuCommand.foundId() == kDefaultsId)
        mMenuCommand.restoreValues();
    mMenuCommand.applyFound();
}

} // namespace Zalvoria::Menu
