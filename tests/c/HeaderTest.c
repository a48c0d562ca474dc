/* Compiled as C and linked against the shared library, as a C host would use it. */
#include <zalmenu/zalmenu.h>

#include <stdio.h>
#include <string.h>

static int failures = 0;

static void expect(int condition, const char* what)
{
    if (!condition) {
        fprintf(stderr, "failed: %s\n", what);
        ++failures;
    }
}

int main(void)
{
    char output[32];
    expect(ZalMenuItemCount() == 2, "two value items");
    expect(ZalMenuAffixCharCountMax() == 30, "affix maximum");
    expect(ZalMenuAiAffixCharCountMax() == 30, "AI text maximum");
    expect(ZalMenuFncUserDefinedCharCountMax() == 30, "FNC1 text maximum");
    expect(ZalMenuExecuteCommand("KBDALT1;KBDDFT") == 0, "a line that succeeds");
    expect(ZalMenuExecuteCommand("KBDALT3") == 1, "a value above the maximum");
    expect(ZalMenuExecuteCommand(NULL) == 1, "a null line");

    expect(ZalMenuExecuteCommand("KBDALT2") == 0, "set a value to save");
    expect(ZalMenuWriteToFile("zalmenu-c-test.xml", NULL) == 0, "write the settings");
    expect(ZalMenuExecuteCommand("KBDDFT") == 0, "restore the default");
    expect(ZalMenuLoadFromFile("zalmenu-c-test.xml") == 0, "load the settings back");
    expect(ZalMenuLoadFromFile("zalmenu-c-test-missing.xml") == 1, "a missing file");
    expect(ZalMenuLoadFromFile(NULL) == 1, "a null path");
    remove("zalmenu-c-test.xml");

    expect(ZalMenuSetAimId('C', '1') == 0, "set the AIM identifier");
    expect(
        ZalMenuExecuteCommand("PREBK2;K475331K;MNUSAV;KFF41494DK;MNUSAV") == 0, "the AIM marker as prefix");
    expect(ZalMenuGs1Format(output, sizeof output, "0104912345678904", 16) == 21, "format GS1 data");
    expect(strcmp(output, "]C1(01)04912345678904") == 0, "the identifier before the data");
    return failures == 0 ? 0 : 1;
}
