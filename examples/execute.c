/* Executes each command line given on the command line and prints its result,
 * through the library's C interface as any host would. */
#include <zalmenu/zalmenu.h>

#include <stdio.h>

int main(int argc, char** argv)
{
    int status = 0;
    if (argc < 2) {
        fprintf(stderr, "usage: %s COMMAND-LINE...\n", argv[0]);
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        const int32_t result = ZalMenuExecuteCommand(argv[i]);
        printf("%s: %s\n", argv[i], result == 0 ? "executed" : "failed");
        /* The debug menu's trace goes straight to standard output; keep the order. */
        fflush(stdout);
        if (result != 0)
            status = 1;
    }
    return status;
}
