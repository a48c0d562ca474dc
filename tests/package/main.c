/*
 * Exits with 0 only if both library calls, made from plain C, answer as expected.
 */
#include <zalmenu/zalmenu.h>

int main(void)
{
    return ZalMenuAffixCharCountMax() == 30 && ZalMenuExecuteCommand("KBDALT1") == 0 ? 0 : 1;
}
