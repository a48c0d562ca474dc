#include "gs1/AiRegistry.h"

namespace Zalvoria::Gs1 {

AiRegistry::AiRegistry()
{
    for (const AiRow& row : kAiTable)
        addDefinition(row);
    mSettings.composeFrames();
}

void AiRegistry::addDefinition(const AiRow& row)
{
    Gs1ElementString* definition = takeFromPool(row.aiClass);
    definition->define(row);
    if (row.bufferSize > Gs1ElementString::kInlineBufferSize)
        definition->useBuffer(mLongBuffers[mLongBuffersUsed++], row.bufferSize);
    // Values are unique in the table; were one repeated, the first would keep it.
    const int32_t value = definition->aiValue();
    if (value >= 0 && value < kAiValueLimit && mListedByValue[value] == 0)
        mListedByValue[value] = static_cast<uint8_t>(mDefinitionCount + 1);
    mDefinitions[mDefinitionCount++] = definition;
}

// Every pool holds as many definitions as the table has rows of its class, so none
// runs dry.
Gs1ElementString* AiRegistry::takeFromPool(AiClass aiClass)
{
    switch (aiClass) {
    case AiClass::Date:
        return mDates.take();
    case AiClass::Dimension:
        return mDimensions.take();
    case AiClass::Payment:
        return mPayments.take();
    case AiClass::Location:
        return mLocations.take();
    case AiClass::Internal:
        return mInternals.take();
    case AiClass::Country:
        return mCountries.take();
    case AiClass::Time:
        return mTimes.take();
    case AiClass::Coupon128:
        return mCoupons.take();
    case AiClass::Postal:
        return mPostals.take();
    case AiClass::Roll:
        return mRolls.take();
    case AiClass::Processor:
        return mProcessors.take();
    case AiClass::Components:
        return mComponents.take();
    case AiClass::VariableLength:
        return mVariableLengths.take();
    case AiClass::FixedLength:
        break;
    }
    return mFixedLengths.take();
}

} // namespace Zalvoria::Gs1
