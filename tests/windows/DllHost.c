/*
 * Loads the library at run time as a configuration program does, finds every
 * exported function by the name it is exported under and calls it through a pointer
 * of its declared type, then runs a smoke suite. The 32-bit Windows build looks up
 * the decorated stdcall names under Wine; the Linux build runs the same suite on the
 * shared object, so both are held to the same results and the same settings file.
 *
 * Usage: zalmenu_dll_host LIBRARY
 *        zalmenu_dll_host LIBRARY --write PATH   (writes the settings of kSettingsLine)
 */
#include <zalmenu/zalmenu.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

typedef void (*Function)(void);

#if defined(_WIN32)

#define EXPORTED_NAME(name, bytes) "_" #name "@" #bytes

static void* openLibrary(const char* path)
{
    return LoadLibraryA(path);
}

static Function findFunction(void* library, const char* name)
{
    return (Function)GetProcAddress((HMODULE)library, name);
}

static void closeLibrary(void* library)
{
    FreeLibrary((HMODULE)library);
}

static unsigned long processNumber(void)
{
    return GetCurrentProcessId();
}

/* The long form "\\?\C:\..." of a path, which the narrow functions' limit of 248
 * characters for a directory does not bind. */
static int longPath(const char* path, wchar_t* wide, int capacity)
{
    char full[MAX_PATH + 4] = "\\\\?\\";
    DWORD length = GetFullPathNameA(path, MAX_PATH, full + 4, NULL);
    return length > 0 && length < MAX_PATH && MultiByteToWideChar(CP_ACP, 0, full, -1, wide, capacity) > 0;
}

static int makeDirectory(const char* path)
{
    wchar_t wide[MAX_PATH + 4];
    return longPath(path, wide, MAX_PATH + 4) && CreateDirectoryW(wide, NULL) ? 0 : -1;
}

static int removeDirectory(const char* path)
{
    wchar_t wide[MAX_PATH + 4];
    return longPath(path, wide, MAX_PATH + 4) && RemoveDirectoryW(wide) ? 0 : -1;
}

static int absolutePath(const char* path, char* absolute, size_t capacity)
{
    DWORD length = GetFullPathNameA(path, (DWORD)capacity, absolute, NULL);
    return length > 0 && length < capacity ? 0 : -1;
}

/* The entries of a directory, "." and ".." left out; -1 when it cannot be read. */
static int countEntries(const char* directory)
{
    char pattern[300];
    WIN32_FIND_DATAA found;
    HANDLE search;
    int count = 0;
    snprintf(pattern, sizeof pattern, "%s\\*", directory);
    search = FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE)
        return -1;
    do {
        if (strcmp(found.cFileName, ".") != 0 && strcmp(found.cFileName, "..") != 0)
            ++count;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return count;
}

#else

#define EXPORTED_NAME(name, bytes) #name

static void* openLibrary(const char* path)
{
    return dlopen(path, RTLD_NOW | RTLD_LOCAL);
}

static Function findFunction(void* library, const char* name)
{
    /* ISO C has no conversion from an object pointer to a function pointer. */
    void* symbol = dlsym(library, name);
    Function function;
    memcpy(&function, &symbol, sizeof function);
    return function;
}

static void closeLibrary(void* library)
{
    dlclose(library);
}

static unsigned long processNumber(void)
{
    return (unsigned long)getpid();
}

static int makeDirectory(const char* path)
{
    return mkdir(path, 0700);
}

static int absolutePath(const char* path, char* absolute, size_t capacity)
{
    size_t length;
    if (!getcwd(absolute, capacity))
        return -1;
    length = strlen(absolute);
    return snprintf(absolute + length, capacity - length, "/%s", path) < (int)(capacity - length) ? 0 : -1;
}

static int removeDirectory(const char* path)
{
    return rmdir(path);
}

static int countEntries(const char* directory)
{
    DIR* listing = opendir(directory);
    const struct dirent* entry;
    int count = 0;
    if (!listing)
        return -1;
    while ((entry = readdir(listing)) != NULL) {
        if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
            ++count;
    }
    closedir(listing);
    return count;
}

#endif

/* Every exported function, reached through a pointer of the type the header gives it. */
static struct {
#define ZALMENU_EXPORT(name, bytes) __typeof__(&name) name;
#include "ZalmenuExports.h"
#undef ZALMENU_EXPORT
} zal;

/* Finds every function; reports each one the library does not export. */
static int findAll(void* library)
{
    int missing = 0;
#define ZALMENU_EXPORT(name, bytes)                                                                          \
    zal.name = (__typeof__(zal.name))findFunction(library, EXPORTED_NAME(name, bytes));                      \
    if (!zal.name) {                                                                                         \
        fprintf(stderr, "missing export: %s\n", EXPORTED_NAME(name, bytes));                                 \
        ++missing;                                                                                           \
    }
#include "ZalmenuExports.h"
#undef ZALMENU_EXPORT
    return missing;
}

static int failures = 0;
static const char* currentCase = "";
/* A fresh directory for the files of this run. */
static char workDirectory[64];

static void expect(int condition, const char* what)
{
    if (!condition) {
        fprintf(stderr, "failed: %s: %s\n", currentCase, what);
        ++failures;
    }
}

static void workPath(const char* name, char* path, size_t capacity)
{
    snprintf(path, capacity, "%s/%s", workDirectory, name);
}

/* The whole file, NUL-terminated; -1 when it cannot be read or does not fit. */
static long readFile(const char* path, char* contents, size_t capacity)
{
    FILE* file = fopen(path, "rb");
    size_t length;
    if (!file)
        return -1;
    length = fread(contents, 1, capacity, file);
    fclose(file);
    if (length == capacity)
        return -1;
    contents[length] = '\0';
    return (long)length;
}

static int fileEquals(const char* path, const char* expected)
{
    char contents[4096];
    return readFile(path, contents, sizeof contents) == (long)strlen(expected)
        && strcmp(contents, expected) == 0;
}

/* The settings file after kSettingsLine, byte for byte as every build writes it. */
static const char kSettingsLine[] = "KBDALT2;DBGWRNSAME1;PREBK2;K475331K;MNUSAV;K0241K;MNUSAV";
static const char kSettingsFile[]
    = "<?xml version=\"1.0\" encoding=\"Shift-Jis\" ?>\r\n"
      "<ZalMenu>\r\n"
      "<GS1 cm=\"ENA\">1</GS1><GS1 cm=\"AIENA\">2</GS1><GS1 cm=\"AIHDRFENA\">1</GS1>"
      "<GS1 cm=\"AITRLLENA\">1</GS1><GS1 cm=\"FNCENA\">1</GS1><GS1 cm=\"DATENA\">1</GS1>"
      "<GS1 cm=\"EXLENA\">0</GS1><GS1 cm=\"GTINENA\">0</GS1><GS1 cm=\"GTINCKD\">0</GS1>"
      "<GS1 cm=\"DCPENA\">0</GS1><GS1 cm=\"URLENA\">0</GS1>\r\n"
      "<GS1 cm=\"FNCBK2\"></GS1>\r\n"
      "<GS1 cm=\"ORDBK2\"></GS1>\r\n"
      "<GS1 cm=\"AIHDRBK2\"></GS1>\r\n"
      "<GS1 cm=\"AISPRBK2\"></GS1>\r\n"
      "<GS1 cm=\"AITRLBK2\"></GS1>\r\n"
      "<UNM cm=\"PREBK2\"><KK cm=\"GS1\">0241</KK></UNM>\r\n"
      "<UNM cm=\"SUFBK2\"></UNM>\r\n"
      "<KBD cm=\"ALT\">2</KBD>\r\n"
      "<DBG cm=\"WRNSAME\">1</DBG>\r\n"
      "</ZalMenu>\r\n";

static void restoreDefaults(void)
{
    expect(zal.ZalMenuExecuteCommand("KBDDFT;DBGDFT;PRECA2;SUFCA2") == 0, "restore the defaults");
}

static void counts(void)
{
    expect(zal.ZalMenuItemCount() == 2, "two value items");
    expect(zal.ZalMenuAffixCharCountMax() == 30, "affix maximum");
    expect(zal.ZalMenuAiAffixCharCountMax() == 30, "AI text maximum");
    expect(zal.ZalMenuFncUserDefinedCharCountMax() == 30, "FNC1 text maximum");
}

static void commandLines(void)
{
    static const struct {
        const char* line;
        int32_t result;
    } lines[] = {
        /* 0*/ {"KBDALT1;DBGWRNSAME1", 0},
        /* 1*/ {"KBDALT1;XYZ", 1},
        /* 2*/ {"KBDALT3", 1},
        /* 3*/ {"9900KBDALT1", 1},
        /* 4*/ {"", 1},
        /* 5*/ {NULL, 1},
    };
    size_t i;
    for (i = 0; i < sizeof lines / sizeof lines[0]; ++i) {
        char what[64];
        snprintf(what, sizeof what, "line %u gives %d", (unsigned)i, (int)lines[i].result);
        expect(zal.ZalMenuExecuteCommand(lines[i].line) == lines[i].result, what);
    }
    restoreDefaults();
}

static void writeAndLoad(void)
{
    char path[128];
    char again[128];
    workPath("settings.xml", path, sizeof path);
    workPath("again.xml", again, sizeof again);

    expect(zal.ZalMenuExecuteCommand(kSettingsLine) == 0, "set values to save");
    expect(zal.ZalMenuWriteToFile(path, NULL) == 0, "write the settings");
    expect(fileEquals(path, kSettingsFile), "the file holds the settings with CR LF");
    restoreDefaults();
    expect(zal.ZalMenuLoadFromFile(path) == 0, "load the settings");
    expect(zal.ZalMenuWriteToFile(again, NULL) == 0, "write the loaded settings");
    expect(fileEquals(again, kSettingsFile), "the load gave back every value");
    expect(zal.ZalMenuLoadFromFile("missing.xml") == 1, "a missing file");
    expect(zal.ZalMenuLoadFromFile(NULL) == 1, "a null path");
    expect(zal.ZalMenuWriteToFile(NULL, NULL) == 1, "a null path to write");
    remove(path);
    remove(again);
    restoreDefaults();
}

/* The GS1 prefix is the AIM marker, the suffix CR: the identifier, the data (its AI in
 * parentheses under the default settings), CR. Arguments of 16 and 8 bytes. */
static void gs1Format(void)
{
    char output[32];
    expect(zal.ZalMenuSetAimId('C', '1') == 0, "set the AIM identifier");
    expect(zal.ZalMenuExecuteCommand(
               "PREBK2;K475331K;MNUSAV;KFF41494DK;MNUSAV;SUFBK2;K475331K;MNUSAV;K0DK;MNUSAV")
            == 0,
        "set the GS1 affixes");
    expect(zal.ZalMenuGs1Format(output, sizeof output, "0104912345678904", 16) == 22, "the length");
    expect(strcmp(output, "]C1(01)04912345678904\r") == 0, "identifier, data and suffix");
    expect(zal.ZalMenuGs1Format(output, 22, "0104912345678904", 16) == -1, "no room for the NUL");
    expect(zal.ZalMenuGs1Format(NULL, 32, "0104912345678904", 16) == -1, "no buffer");
    restoreDefaults();
}

/* Every AI the library knows, in the order its settings file lists them. */
static const char* const kAis[] = {"11", "12", "13", "15", "17", "310", "311", "312", "313", "314", "315",
    "316", "320", "321", "322", "323", "324", "325", "326", "327", "328", "329", "330", "331", "332", "333",
    "334", "335", "336", "337", "340", "341", "342", "343", "344", "345", "346", "347", "348", "349", "350",
    "351", "352", "353", "354", "355", "356", "357", "360", "361", "362", "363", "364", "365", "366", "367",
    "368", "369", "390", "391", "392", "393", "410", "411", "412", "413", "414", "415", "90", "91", "92",
    "93", "94", "95", "96", "97", "98", "99", "422", "423", "424", "425", "426", "7003", "8008", "8100",
    "8101", "8102", "420", "421", "8001", "7030", "7031", "7032", "7033", "7034", "7035", "7036", "7037",
    "7038", "7039", "8006", "10", "21", "22", "240", "241", "242", "250", "251", "253", "254", "30", "37",
    "400", "401", "403", "7002", "7004", "8002", "8003", "8004", "8007", "8020", "8110", "8200", "00", "01",
    "02", "20", "402", "7001", "8005", "8018"};
#define AI_COUNT (sizeof kAis / sizeof kAis[0])
#define TEXT_LENGTH 30

static const char kTextCommands[3][12] = {"GS1AIHDRBK2", "GS1AISPRBK2", "GS1AITRLBK2"};
static const char kSectionNames[3][9] = {"AIHDRBK2", "AISPRBK2", "AITRLBK2"};

/* Appends `count` bytes as upper-case hexadecimal digits. */
static void appendHex(char* text, const unsigned char* bytes, size_t count)
{
    size_t i;
    text += strlen(text);
    for (i = 0; i < count; ++i)
        text += sprintf(text, "%02X", bytes[i]);
}

/* The 30 bytes of one AI's text of one kind: across all of them, every byte value. */
static void textOf(size_t ai, int kind, unsigned char* bytes)
{
    size_t i;
    for (i = 0; i < TEXT_LENGTH; ++i)
        bytes[i] = (unsigned char)((ai * 3 * TEXT_LENGTH + (size_t)kind * TEXT_LENGTH + i) % 256);
}

/* Every AI with a header, separator and trailer of 30 bytes: the GS1 menu's lines are
 * then over 30 000 characters long, and every build writes them alike. */
static void largestFile(void)
{
    static char expected[65536];
    static char contents[65536];
    char line[2048];
    char path[128];
    unsigned char bytes[TEXT_LENGTH];
    size_t ai;
    int kind;
    workPath("largest.xml", path, sizeof path);
    expect(zal.ZalMenuExecuteCommand(kSettingsLine) == 0, "set values to save");
    for (kind = 0; kind < 3; ++kind) {
        for (ai = 0; ai < AI_COUNT; ++ai) {
            textOf(ai, kind, bytes);
            snprintf(line, sizeof line, "%s;K", kTextCommands[kind]);
            appendHex(line, (const unsigned char*)kAis[ai], strlen(kAis[ai]));
            strcat(line, "K;MNUSAV;K");
            appendHex(line, bytes, TEXT_LENGTH);
            strcat(line, "K;MNUSAV");
            expect(zal.ZalMenuExecuteCommand(line) == 0, "set a text of an AI");
        }
    }
    strcpy(expected, kSettingsFile);
    /* The defaults' values and affixes, and the three sections with an entry per AI. */
    *strstr(expected, "<GS1 cm=\"AIHDRBK2\">") = '\0';
    for (kind = 0; kind < 3; ++kind) {
        sprintf(expected + strlen(expected), "<GS1 cm=\"%s\">", kSectionNames[kind]);
        for (ai = 0; ai < AI_COUNT; ++ai) {
            textOf(ai, kind, bytes);
            sprintf(expected + strlen(expected), "<KK cm=\"%d\">", atoi(kAis[ai]));
            appendHex(expected, bytes, TEXT_LENGTH);
            strcat(expected, "</KK>");
        }
        strcat(expected, "</GS1>\r\n");
    }
    strcat(expected, strstr(kSettingsFile, "<UNM cm=\"PREBK2\">"));
    expect(zal.ZalMenuWriteToFile(path, NULL) == 0, "write the largest file");
    expect(readFile(path, contents, sizeof contents) == (long)strlen(expected)
            && strcmp(contents, expected) == 0,
        "the largest file holds every text");
    expect(zal.ZalMenuExecuteCommand("GS1DFT") == 0, "restore the GS1 defaults");
    expect(zal.ZalMenuLoadFromFile(path) == 0, "load the largest file");
    remove(path);
    expect(zal.ZalMenuWriteToFile(path, NULL) == 0, "write it again");
    expect(readFile(path, contents, sizeof contents) == (long)strlen(expected)
            && strcmp(contents, expected) == 0,
        "the load gave back every text");
    remove(path);
    expect(zal.ZalMenuExecuteCommand("GS1DFT") == 0, "restore the GS1 defaults");
    restoreDefaults();
}

#if defined(_WIN32)
/* A settings file that another program holds open, sharing it for reading only,
 * cannot be replaced: the write fails and changes nothing. */
static void failedWriteKeepsTheOldFile(void)
{
    char path[128];
    HANDLE reader;
    workPath("held.xml", path, sizeof path);
    expect(zal.ZalMenuExecuteCommand(kSettingsLine) == 0, "set values to save");
    expect(zal.ZalMenuWriteToFile(path, NULL) == 0, "write the old file");
    reader = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    expect(reader != INVALID_HANDLE_VALUE, "another program opens it");
    restoreDefaults();
    expect(zal.ZalMenuWriteToFile(path, NULL) == 1, "a write over the open file fails");
    CloseHandle(reader);
    expect(fileEquals(path, kSettingsFile), "the old file is intact");
    expect(countEntries(workDirectory) == 1, "no temporary file is left");
    remove(path);
}
#endif

/* A target of `length` characters named "s.xml", in folders below `base` deep enough
 * to reach that length; the folders are made, the deepest one's path is left in
 * `folders[*depth - 1]`. */
static int makeDeepTarget(const char* base, size_t length, char folders[][300], int* depth, char* target)
{
    static const char kName[] = "/s.xml";
    const size_t baseLength = strlen(base);
    size_t remaining = length - baseLength - (sizeof kName - 1);
    char* end;
    *depth = 0;
    strcpy(target, base);
    end = target + baseLength;
    /* Folders of 50 characters, then one that makes up the rest. */
    while (remaining > 0) {
        const size_t letters = (remaining > 60 ? 51 : remaining) - 1;
        *end++ = '/';
        memset(end, 'a' + *depth, letters);
        end += letters;
        *end = '\0';
        remaining -= letters + 1;
        strcpy(folders[*depth], target);
        if (makeDirectory(target) != 0)
            return -1;
        ++*depth;
    }
    strcpy(end, kName);
    return strlen(target) == length ? 0 : -1;
}

static void removeFolders(char folders[][300], int depth)
{
    while (depth > 0)
        removeDirectory(folders[--depth]);
}

/* Paths of 254 and 255 characters with a short file name, deep enough that a
 * temporary file beside the target would pass the 260 characters of the narrow
 * Windows file functions; one of 256 is refused. */
static void longPaths(void)
{
    char base[300];
    char target[300];
    char folders[8][300];
    size_t length;
    int depth = 0;
    if (absolutePath(workDirectory, base, sizeof base) != 0 || strlen(base) > 190) {
        expect(0, "the work folder's path leaves room for deep folders");
        return;
    }
    for (length = 254; length <= 255; ++length) {
        char what[80];
        snprintf(what, sizeof what, "a path of %u characters", (unsigned)length);
        if (makeDeepTarget(base, length, folders, &depth, target) != 0) {
            expect(0, "the deep folders are made");
            removeFolders(folders, depth);
            return;
        }
        expect(zal.ZalMenuExecuteCommand(kSettingsLine) == 0, "set values to save");
        expect(zal.ZalMenuWriteToFile(target, NULL) == 0, what);
        expect(fileEquals(target, kSettingsFile), "the deep file holds the settings");
        restoreDefaults();
        expect(zal.ZalMenuLoadFromFile(target) == 0, "the deep file loads");
        expect(countEntries(folders[depth - 1]) == 1, "nothing but the file is left beside it");
        remove(target);
        if (length == 255) {
            /* One character more than the library accepts: "ss.xml". */
            memmove(target + length - 4, target + length - 5, 6);
            expect(zal.ZalMenuWriteToFile(target, NULL) == 1, "a path of 256 characters is refused");
            expect(countEntries(folders[depth - 1]) == 0, "the refused write leaves nothing");
        }
        removeFolders(folders, depth);
    }
    restoreDefaults();
}

/* The smoke suite, in order; each case leaves the settings at their defaults. */
static const struct {
    const char* name;
    void (*run)(void);
} kCases[] = {
    {"counts", counts},
    {"command lines", commandLines},
    {"write and load", writeAndLoad},
    {"GS1 format", gs1Format},
    {"largest file", largestFile},
    {"long paths", longPaths},
#if defined(_WIN32)
    {"failed write", failedWriteKeepsTheOldFile},
#endif
};

int main(int argc, char** argv)
{
    void* library;
    size_t i;
    if (argc != 2 && !(argc == 4 && strcmp(argv[2], "--write") == 0)) {
        fprintf(stderr, "usage: %s LIBRARY [--write PATH]\n", argv[0]);
        return 2;
    }
    library = openLibrary(argv[1]);
    if (!library) {
        fprintf(stderr, "cannot load %s\n", argv[1]);
        return 1;
    }
    if (findAll(library) != 0)
        return 1;
    /* Only the settings of kSettingsLine, written to PATH. */
    if (argc == 4)
        return zal.ZalMenuExecuteCommand(kSettingsLine) == 0 && zal.ZalMenuWriteToFile(argv[3], NULL) == 0
            ? 0
            : 1;
    snprintf(workDirectory, sizeof workDirectory, "dll-host-%lu", processNumber());
    if (makeDirectory(workDirectory) != 0) {
        fprintf(stderr, "cannot create %s\n", workDirectory);
        return 1;
    }
    for (i = 0; i < sizeof kCases / sizeof kCases[0]; ++i) {
        currentCase = kCases[i].name;
        kCases[i].run();
    }
    currentCase = "the end";
    expect(countEntries(workDirectory) == 0, "every file was removed");
    removeDirectory(workDirectory);
    closeLibrary(library);
    if (failures == 0)
        printf("%u cases passed\n", (unsigned)(sizeof kCases / sizeof kCases[0]));
    return failures == 0 ? 0 : 1;
}
