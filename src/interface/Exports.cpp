#include "zalmenu/zalmenu.h"

#include "interface/Library.h"

namespace {

// Built when the library is loaded, before any exported call, and destroyed when it
// is unloaded.
struct LoadedLibrary {
    LoadedLibrary()
    {
#if !defined(_WIN32)
        // No loader entry point runs here; the load is its only notification.
        library.onLoaderNotification();
#endif
    }
    Zalvoria::Library library;
};

LoadedLibrary gLoaded;

} // namespace

namespace Zalvoria {

Library& loadedLibrary()
{
    return gLoaded.library;
}

} // namespace Zalvoria

extern "C" {

ZALMENU_API int32_t ZALMENU_CALL ZalMenuExecuteCommand(const char* commandLine)
{
    return gLoaded.library.executeCommand(commandLine);
}

ZALMENU_API int32_t ZALMENU_CALL ZalMenuLoadFromFile(const char* path)
{
    return gLoaded.library.loadFromFile(path);
}

ZALMENU_API int32_t ZALMENU_CALL ZalMenuWriteToFile(const char* path, const void* /*reserved*/)
{
    return gLoaded.library.writeToFile(path);
}

ZALMENU_API int32_t ZALMENU_CALL ZalMenuItemCount(void)
{
    return gLoaded.library.itemCount();
}

ZALMENU_API int32_t ZALMENU_CALL ZalMenuAffixCharCountMax(void)
{
    return Zalvoria::Library::kUserTextCapacity;
}

ZALMENU_API int32_t ZALMENU_CALL ZalMenuAiAffixCharCountMax(void)
{
    return Zalvoria::Library::kUserTextCapacity;
}

ZALMENU_API int32_t ZALMENU_CALL ZalMenuFncUserDefinedCharCountMax(void)
{
    return Zalvoria::Library::kUserTextCapacity;
}

} // extern "C"
