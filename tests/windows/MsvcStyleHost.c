/* A host built as Visual Studio builds a 32-bit program: Microsoft's object format,
 * linked under /SAFESEH against zalmenu.lib. It has no C run-time library, so it
 * starts at its own entry point, and its exit code says which check failed. */
#include "zalmenu/zalmenu.h"

int __stdcall hostEntry(void)
{
    static const char expected[] = "(01)04912345678904";
    char text[32];
    int32_t i;
    if (ZalMenuItemCount() != 2)
        return 1;
    if (ZalMenuExecuteCommand("KBDALT1") != 0)
        return 2;
    if (ZalMenuGs1Format(text, (int32_t)sizeof text, "0104912345678904", 16) != 18)
        return 3;
    for (i = 0; i < (int32_t)sizeof expected; ++i) {
        if (text[i] != expected[i])
            return 4;
    }
    return 0;
}
