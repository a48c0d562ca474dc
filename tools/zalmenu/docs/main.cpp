// zalmenu_docs: writes the manual page and the bash completion of zalmenu from the
// tool's own command tree, at build time, so that neither can drift from the tool.
#include "Completion.h"
#include "ManPage.h"
#include "Tool.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

bool writeText(const char* path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    return static_cast<bool>(file.flush());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: zalmenu_docs VERSION DATE MAN_PAGE COMPLETION\n");
        return 2;
    }
    Zalvoria::Tool::CommandTree tree;
    const bool written = writeText(argv[3], Zalvoria::Tool::manPage(tree.tool(), argv[1], argv[2]))
        && writeText(argv[4], Zalvoria::Tool::bashCompletion(tree.tool()));
    if (!written)
        std::fprintf(stderr, "zalmenu_docs: cannot write %s or %s\n", argv[3], argv[4]);
    return written ? 0 : 2;
}
