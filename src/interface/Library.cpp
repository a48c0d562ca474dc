#include "interface/Library.h"

#include "interface/Result.h"
#include "util/StringUtil.h"

namespace Zalvoria {

Library::Library(TraceSink& trace)
    : mFormatter(mGs1Settings)
    , mMenus(mGs1Settings, trace)
    , mGs1Request(mMenus.affixMenu().affixes(), mFormatter, mAimId)
    , mReader(mMenus, mGs1Request, mMenus.affixMenu().affixes())
{
    mAimId.reset();
    // The output settings start as the menus' defaults say, before any line or load.
    mMenus.refreshAll();
}

int32_t Library::executeCommand(const char* commandLine, LineObserver* observer)
{
    if (!commandLine)
        return kFailure;
    if (mMenus.executeLine(commandLine, StringUtil::Length(commandLine), nullptr, observer) != kSuccess)
        return kFailure;
    mMenus.refreshAll();
    return kSuccess;
}

int32_t Library::loadFromFile(const char* path, LoadObserver* observer)
{
    if (mMenus.loadFromFile(path, observer) != kSuccess)
        return kFailure;
    mMenus.refreshAll();
    return kSuccess;
}

int32_t Library::loadFromBytes(const char* bytes, int32_t length, LoadObserver* observer)
{
    if (mMenus.loadFromBytes(bytes, length, observer) != kSuccess)
        return kFailure;
    mMenus.refreshAll();
    return kSuccess;
}

int32_t Library::writeTo(ByteSink& sink)
{
    return mMenus.writeTo(sink) == kSuccess ? kSuccess : kFailure;
}

int32_t Library::writeToFile(const char* path)
{
    return mMenus.writeToFile(path) == kSuccess ? kSuccess : kFailure;
}

int32_t Library::itemCount() const
{
    return mMenus.countValueItems();
}

int32_t Library::setAimId(int32_t c1, int32_t c2)
{
    mAimId.setAimId(c1, c2);
    return kSuccess;
}

} // namespace Zalvoria
