#include "gs1/Gs1Date.h"

namespace Zalvoria::Gs1 {

namespace {

constexpr int32_t kDateLength = 6;
constexpr int32_t kYearAndMonthLength = 4;

} // namespace

int32_t Gs1Date::outputLength() const
{
    if (!mFullDate && dataChar(4) == '0' && dataChar(5) == '0')
        return kYearAndMonthLength;
    return kDateLength;
}

TextRun Gs1Date::outputField() const
{
    // A date's field is fixed and predefined, so no GS ended it.
    return holdsField() ? TextRun{field(), outputLength()} : TextRun{};
}

} // namespace Zalvoria::Gs1
