// Makes a fixed number of ZalMenuGs1Format calls on one label shape, in the parentheses
// form, for an instruction count per call under callgrind:
//   valgrind --tool=callgrind --toggle-collect=ZalMenuGs1Format zalmenu_format_calls 'SSCC alone'
// gives the instructions of 1000 calls. A shape is named as in the shape benchmark, or
// given as a count of AIs, 1 to 10.
#include "Shapes.h"

#include "support/Gs1Text.h"
#include "zalmenu/zalmenu.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kCalls = 1000;
constexpr int32_t kOutputCapacity = 512;

// The element string of the shape named `name`; empty when there is none.
std::string shapeData(const char* name)
{
    for (const Zalvoria::Bench::Shape& shape : Zalvoria::Bench::kShapes) {
        if (std::strcmp(shape.name, name) == 0)
            return shape.data;
    }
    const int count = std::atoi(name);
    return count >= 1 && count <= 10 ? Zalvoria::Bench::firstAis(count) : std::string();
}

} // namespace

int main(int argc, char** argv)
{
    const std::string data = argc == 2 ? Zalvoria::Testing::gs(shapeData(argv[1])) : std::string();
    if (data.empty()) {
        std::fprintf(stderr, "usage: zalmenu_format_calls SHAPE|AI-COUNT\n");
        return 2;
    }
    ZalMenuExecuteCommand(Zalvoria::Bench::kParenthesesForm);
    // Called through a pointer, as a host that loads the library calls it, so that the
    // calls stay whole for callgrind's toggle even when the build inlines across files.
    decltype(&ZalMenuGs1Format) volatile format = ZalMenuGs1Format;
    char output[kOutputCapacity];
    int32_t written = 0;
    for (int i = 0; i < kCalls; ++i)
        written = format(output, kOutputCapacity, data.data(), static_cast<int32_t>(data.size()));
    if (written < 0) {
        std::fprintf(stderr, "zalmenu_format_calls: the shape does not format\n");
        return 1;
    }
    std::printf("%d calls: %s\n", kCalls, output);
    return 0;
}
