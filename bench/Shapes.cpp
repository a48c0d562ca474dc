/*
 * Joins the leading fields of a fixed list into one element string.
 */
#include "Shapes.h"

namespace Zalvoria::Bench {

namespace {

// clang-format off
const char* const kAisInTurn[] = {
    "0109506000134352", "17261231", "10LOT4711A^", "21SN0000042^", "11250301", "3103000750",
    "15270131", "422276", "240PART-77A^", "90QC-OK^",
};
// clang-format on

} // namespace

std::string firstAis(int count)
{
    std::string data;
    for (int i = 0; i < count; ++i)
        data += kAisInTurn[i];
    // Three fields end in "10LOT4711A^" and lose the '^'; back() needs a count of at least 1.
    if (data.back() == '^')
        data.pop_back();
    return data;
}

} // namespace Zalvoria::Bench
