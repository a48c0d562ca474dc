/*
 * A host that prints through its C runtime's stdout without flushing, calls the
 * library between its prints, and leaves the flushing to the exit. The debug menu's
 * trace line must come out where it was made: after "host: ", before "after".
 * CheckTraceOrder.cmake runs it with its standard output in a file.
 */
#include <zalmenu/zalmenu.h>

#include <stdio.h>

int main(void)
{
    int result;
    printf("host before\n");
    printf("host: ");
    /* No menu knows XYZ: the debug menu traces it. */
    result = ZalMenuExecuteCommand("XYZ");
    printf("after\n");
    return result == 1 ? 0 : 1;
}
