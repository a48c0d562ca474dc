#include "Shapes.h"

namespace Zalvoria::Bench {

// clang-format off
const Shape kShapes[6] = {
    {"SSCC alone", "00376123450000123456"},
    {"GTIN alone", "0109506000134352"},
    {"three AIs", "010950600013435217261231" "10LOT4711A"},
    {"four AIs", "010950600013435217261231" "10LOT4711A^21SN0000042"},
    {"five AIs", "01095060001343521125030117261231" "10LOT4711A^21SN0000042"},
    {"serial of 20 and URL", "0109506000134352" "21ABCDEFGHIJ0123456789^8200https://example.com/p/09506000134352"},
};

namespace {

const char* const kAisInTurn[] = {
    "0109506000134352", "17261231", "10LOT4711A^", "21SN0000042^", "11250301", "3103000750",
    "15270131", "422276", "240PART-77A^", "90QC-OK^",
};

} // namespace
// clang-format on

std::string firstAis(int count)
{
    std::string data;
    for (int i = 0; i < count; ++i)
        data += kAisInTurn[i];
    if (data.back() == '^')
        data.pop_back();
    return data;
}

} // namespace Zalvoria::Bench
