#include "gs1/Gs1PlainDefinitions.h"

namespace Zalvoria::Gs1 {

namespace {

constexpr bool kFixed = false;
constexpr bool kVariable = true;

} // namespace

void Gs1Payment::define(const char* ai, CurrencyKind currency, const char* description)
{
    // Three currency digits come before the amount's fifteen.
    defineField(ai, kVariable, currency == CurrencyKind::IsoCode ? 18 : 15, description);
}

void Gs1Location::define(const char* ai, const char* description)
{
    defineField(ai, kFixed, 13, description);
}

void Gs1Internal::define(const char* ai, const char* description)
{
    defineField(ai, kVariable, 30, description);
}

void Gs1Country::define(const char* ai, bool variable, int32_t length, const char* description)
{
    defineField(ai, variable, length, description);
}

void Gs1Time::define(const char* ai, bool variable, int32_t length, const char* description)
{
    defineField(ai, variable, length, description);
}

void Gs1Coupon128::define(const char* ai, int32_t length)
{
    defineField(ai, kFixed, length, "GS1-128 Coupon Extended Code");
}

void Gs1Postal::define(const char* ai, int32_t maximumLength, const char* description)
{
    defineField(ai, kVariable, maximumLength, description);
}

void Gs1Roll::define()
{
    defineField("8001", kFixed, 14, "Roll Products(Width, Length, Core Diameter, Direction, Splices)");
}

void Gs1Processor::define(const char* ai)
{
    defineField(ai, kVariable, 30, "Approval Number of Processor with ISO Country Code");
}

void Gs1Components::define()
{
    defineField("8006", kFixed, 18, "Identification of the Components of a Trace Item");
}

void Gs1VariableLength::define(const char* ai, int32_t maximumLength, const char* description)
{
    defineField(ai, kVariable, maximumLength, description);
}

void Gs1FixedLength::define(const char* ai, int32_t length, const char* description)
{
    defineField(ai, kFixed, length, description);
}

} // namespace Zalvoria::Gs1
