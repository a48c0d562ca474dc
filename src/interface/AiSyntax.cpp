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

bool hasPredefinedLength(const char* text)
{
    return Gs1::hasPredefinedLength(text);
}

} // namespace Zalvoria
