#include "gs1/Fnc1Replacement.h"

#include "util/Result.h"

namespace Zalvoria::Gs1 {

int32_t Fnc1Replacement::writeReplacement(char* output, int32_t capacity) const
{
    return writeComposed<kRoom>(output, capacity, [this](char* out) { return composeReplacement(out); });
}

} // namespace Zalvoria::Gs1
