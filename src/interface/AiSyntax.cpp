#include "interface/AiSyntax.h"

#include "gs1/Gs1AiCode.h"

namespace Zalvoria {

static_assert(kAiTextCapacity == Gs1::Gs1AiCode::kTextCapacity);

int32_t aiDigitCount(const char* text, int32_t length)
{
    return Gs1::aiLengthForPrefix(text, length);
}

int32_t aiValueOf(const char* text, int32_t digitCount)
{
    return Gs1::aiValueOf(text, digitCount);
}

} // namespace Zalvoria
