#include "zalmenu/zalmenu.h"

#include "interface/Library.h"

namespace {

// Built by the first call that needs it, so that a call from another static
// constructor, which may run before this file's, finds it whole; destroyed at unload,
// after every static object built before it was.
Zalvoria::Library& loaded()
{
    static Zalvoria::Library instance;
    return instance;
}

// Builds it at load at the latest, before any exported call.
[[maybe_unused]] const bool gBuiltAtLoad = (loaded(), true);

} // namespace

namespace Zalvoria {

Library& loadedLibrary()
{
    return loaded();
}

} // namespace Zalvoria

extern "C" {

ZALMENU_API int32_t ZALMENU_CALL ZalMenuExecuteCommand(const char* commandLine)
{
    return loaded().executeCommand(commandLine);
}

ZALMENU_API int32_t ZALMENU_CALL ZalMenuLoadFromFile(const char* path)
{
    return loaded().loadFromFile(path);
}

ZALMENU_API int32_t ZALMENU_CALL ZalMenuWriteToFile(const char* path, const void* /*reserved*/)
{
    return loaded().writeToFile(path);
}

ZALMENU_API int32_t ZALMENU_CALL ZalMenuItemCount(void)
{
    return loaded().itemCount();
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
    return loaded().gs1Format(output, capacity, data, dataLength);
}

ZALMENU_API int32_t ZALMENU_CALL ZalMenuSetAimId(int32_t c1, int32_t c2)
{
    return loaded().setAimId(c1, c2);
}

} // extern "C"
