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

ZALMENU_API int32_t ZALMENU_CALL ZalMenuGs1Format(
    char* output, int32_t capacity, const char* data, int32_t dataLength)
{
    return gLoaded.library.gs1Format(output, capacity, data, dataLength);
}

ZALMENU_API int32_t ZALMENU_CALL ZalMenuSetAimId(int32_t c1, int32_t c2)
{
    return gLoaded.library.setAimId(c1, c2);
}

} // extern "C"
