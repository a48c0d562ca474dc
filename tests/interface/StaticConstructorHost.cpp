// A host linked with the static library whose own static constructor calls the
// library before the library's own start-up has run: the call must find the library
// built, and that start-up must not undo what the call did.
#include <zalmenu/zalmenu.h>

#include <cstdio>
#include <cstring>

namespace {

struct EarlyCall {
    EarlyCall()
        : itemCount(ZalMenuItemCount())
        , executed(ZalMenuExecuteCommand("GS1AIENA0;KBDALT2"))
    {
    }
    int32_t itemCount;
    int32_t executed;
};

// Built before every static object of default priority, the library's among them.
__attribute__((init_priority(101))) EarlyCall early;

int failures = 0;

void expect(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "failed: %s\n", what);
        ++failures;
    }
}

} // namespace

int main()
{
    expect(early.itemCount == 2, "the early call sees the menus' two value items");
    expect(early.executed == 0, "the early command line is executed");
    // GS1AIENA0 writes the data without its AIs: the early line still holds.
    char output[16];
    expect(ZalMenuGs1Format(output, sizeof output, "10AB", 4) == 2 && std::strcmp(output, "AB") == 0,
        "the early line's settings hold after start-up");
    expect(ZalMenuExecuteCommand("KBDALT3") == 1 && ZalMenuItemCount() == 2, "later calls work as ever");
    return failures == 0 ? 0 : 1;
}
