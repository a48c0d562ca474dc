#include "gs1/AiRegistry.h"

#include <cstring>

namespace Zalvoria::Gs1 {

namespace {

// The AIs whose data outgrows the inline buffer, one long buffer each.
constexpr const char* kLongDataAis[] = {"8110", "8200"};
static_assert(AiRegistry::kLongBufferSize <= Gs1ElementString::kFieldMaxLength + 1);

// Defines the pool's next element; a pool holds as many as the table has rows of its
// class, so it never runs dry.
template <typename Pool, typename... Arguments> Gs1ElementString* defineIn(Pool& pool, Arguments... arguments)
{
    auto* definition = pool.take();
    definition->define(arguments...);
    return definition;
}

} // namespace

template <typename Visit> void AiRegistry::visitPools(Visit&& visit) const
{
    visit(AiClass::Date, mDates);
    visit(AiClass::Dimension, mDimensions);
    visit(AiClass::Payment, mPayments);
    visit(AiClass::Location, mLocations);
    visit(AiClass::Internal, mInternals);
    visit(AiClass::Country, mCountries);
    visit(AiClass::Time, mTimes);
    visit(AiClass::Coupon128, mCoupons);
    visit(AiClass::Postal, mPostals);
    visit(AiClass::Roll, mRolls);
    visit(AiClass::Processor, mProcessors);
    visit(AiClass::Components, mComponents);
    visit(AiClass::VariableLength, mVariableLengths);
    visit(AiClass::FixedLength, mFixedLengths);
}

AiRegistry::AiRegistry()
{
    static_assert(kAiTableSize == kDefinitionCapacity);

    for (const AiRow& row : kAiTable)
        addDefinition(row);
}

void AiRegistry::addDefinition(const AiRow& row)
{
    Gs1ElementString* definition = defineFromRow(row);
    for (int32_t i = 0; i < 2; ++i) {
        if (std::strcmp(definition->aiCode().text(), kLongDataAis[i]) == 0)
            definition->useBuffer(mLongBuffers[i], kLongBufferSize);
    }
    // Values are unique in the table; were one repeated, the first would keep it.
    const int32_t value = definition->aiValue();
    if (value >= 0 && value < kAiValueLimit && mListedByValue[value] == 0)
        mListedByValue[value] = static_cast<uint8_t>(mDefinitionCount + 1);
    mDefinitions[mDefinitionCount++] = definition;
}

Gs1ElementString* AiRegistry::defineFromRow(const AiRow& row)
{
    switch (row.aiClass) {
    case AiClass::Date:
        return defineIn(mDates, row.ai, row.description);
    case AiClass::Dimension:
        return defineIn(mDimensions, row.ai, row.description);
    case AiClass::Payment:
        return defineIn(mPayments, row.ai, row.currency, row.description);
    case AiClass::Location:
        return defineIn(mLocations, row.ai, row.description);
    case AiClass::Internal:
        return defineIn(mInternals, row.ai, row.description);
    case AiClass::Country:
        return defineIn(mCountries, row.ai, row.variable, row.length, row.description);
    case AiClass::Time:
        return defineIn(mTimes, row.ai, row.variable, row.length, row.description);
    case AiClass::Coupon128:
        return defineIn(mCoupons, row.ai, row.length);
    case AiClass::Postal:
        return defineIn(mPostals, row.ai, row.length, row.description);
    case AiClass::Roll:
        return defineIn(mRolls);
    case AiClass::Processor:
        return defineIn(mProcessors, row.ai);
    case AiClass::Components:
        return defineIn(mComponents);
    case AiClass::VariableLength:
        return defineIn(mVariableLengths, row.ai, row.length, row.description);
    case AiClass::FixedLength:
        break;
    }
    return defineIn(mFixedLengths, row.ai, row.length, row.description);
}

std::optional<AiClass> AiRegistry::classOf(const Gs1ElementString* definition) const
{
    std::optional<AiClass> found;
    visitPools([&](AiClass aiClass, const auto& pool) {
        if (pool.holds(definition))
            found = aiClass;
    });
    return found;
}

AiRegistry::PoolFill AiRegistry::poolFill(AiClass aiClass) const
{
    PoolFill fill;
    visitPools([&](AiClass visited, const auto& pool) {
        if (visited == aiClass)
            fill = {pool.count(), pool.kCapacity};
    });
    return fill;
}

} // namespace Zalvoria::Gs1
