/*
 * zalmenu: the settings engine of a barcode-reader configuration tool.
 *
 * The whole interface is these nine functions. They work on one set of
 * settings that lives from the moment the library is loaded until it is
 * unloaded; call them from one thread at a time. Texts are NUL-terminated
 * narrow-character strings. Results are 0 for success and 1 for failure,
 * unless a function says otherwise.
 */
#ifndef ZALMENU_ZALMENU_H
#define ZALMENU_ZALMENU_H

#include <stdint.h>

/* Where a function comes from: a DLL, a shared object, or a static library. */
#if defined(ZALMENU_STATIC)
#define ZALMENU_API
#elif defined(_WIN32)
#if defined(ZALMENU_BUILDING) && defined(__GNUC__)
/* GNU ld would export "Name@4"; the DLL's module-definition file exports "_Name@4". */
#define ZALMENU_API
#elif defined(ZALMENU_BUILDING)
#define ZALMENU_API __declspec(dllexport)
#else
#define ZALMENU_API __declspec(dllimport)
#endif
#elif defined(__GNUC__)
#define ZALMENU_API __attribute__((visibility("default")))
#else
#define ZALMENU_API
#endif

/* How a function is called: 32-bit Windows hosts expect the standard convention. */
#if defined(_WIN32) && !defined(_WIN64)
#define ZALMENU_CALL __stdcall
#else
#define ZALMENU_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Executes a command line such as "GS1AIENA2;KBDALT1" or "PREBK2;K475331K;MNUSAV".
 * Returns 0 when every command of the line was executed, 1 otherwise; the commands
 * before the one that failed stay executed. A null line fails.
 */
ZALMENU_API int32_t ZALMENU_CALL ZalMenuExecuteCommand(const char* commandLine);

/* Loads every menu's settings from a settings file. 0 loaded, 1 failed. */
ZALMENU_API int32_t ZALMENU_CALL ZalMenuLoadFromFile(const char* path);

/*
 * Writes every menu's settings to a settings file, replacing it only when the whole
 * file was written. `reserved` is not used. 0 written, 1 failed.
 */
ZALMENU_API int32_t ZALMENU_CALL ZalMenuWriteToFile(const char* path, const void* reserved);

/* The number of value settings the menus report. */
ZALMENU_API int32_t ZALMENU_CALL ZalMenuItemCount(void);

/* The most characters kept for a prefix or a suffix. */
ZALMENU_API int32_t ZALMENU_CALL ZalMenuAffixCharCountMax(void);

/* The most characters kept for an AI's header, separator or trailer text. */
ZALMENU_API int32_t ZALMENU_CALL ZalMenuAiAffixCharCountMax(void);

/* The most characters kept for the user-defined FNC1 replacement text. */
ZALMENU_API int32_t ZALMENU_CALL ZalMenuFncUserDefinedCharCountMax(void);

/*
 * Writes into `output` (of `capacity` bytes, the NUL included) what the reader would
 * transmit for `dataLength` bytes of GS1 `data`: prefix, formatted data, suffix.
 * Returns the length of the text written, or -1, after which the buffer may hold part
 * of a text. Nothing is written past the text's NUL or past the capacity.
 */
ZALMENU_API int32_t ZALMENU_CALL ZalMenuGs1Format(
    char* output, int32_t capacity, const char* data, int32_t dataLength);

/*
 * Sets the AIM symbology identifier "]" c1 c2 that replaces an AIM marker affix.
 * Only the low byte of each argument is used. Always returns 0.
 */
ZALMENU_API int32_t ZALMENU_CALL ZalMenuSetAimId(int32_t c1, int32_t c2);

#ifdef __cplusplus
}
#endif

#endif /* ZALMENU_ZALMENU_H */
