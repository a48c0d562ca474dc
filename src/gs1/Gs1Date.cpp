#include "gs1/Gs1Date.h"

namespace Zalvoria::Gs1 {

namespace {

constexpr int32_t kDateLength = 6;
constexpr int32_t kYearAndMonthLength = 4;

} // namespace

void Gs1Date::define(const char* ai, const char* description)
{
    defineField(ai, false, kDateLength, description);
}

int32_t Gs1Date::outputLength() const
{
    if (!mFullDate && dataChar(4) == '0' && dataChar(5) == '0')
        return kYearAndMonthLength;
    return kDateLength;
}

int32_t Gs1Date::composeField(char* out) const
{
    // A date is fixed, so no GS ended it.
    return composeFromBuffer(out, Gs1Date::outputLength());
}

} // namespace Zalvoria::Gs1
