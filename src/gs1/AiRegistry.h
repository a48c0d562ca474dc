#pragma once

#include "gs1/AiTable.h"
#include "gs1/DefinitionPool.h"
#include "gs1/Gs1Date.h"
#include "gs1/Gs1Dimension.h"
#include "gs1/Gs1FormatSettings.h"
#include "gs1/Gs1Formatter.h"
#include "gs1/Gs1PlainDefinitions.h"

#include <cstdint>

namespace Zalvoria::Gs1 {

// The AI found at the start of an element string and the number of its digits.
struct RecognisedAi {
    // Null when the text starts no AI or the registry lacks it.
    Gs1ElementString* definition = nullptr;
    int32_t digitCount = kNone;
    // The definition's position in the list.
    int32_t position = kNone;
};

// The definitions of a registry, in its list's order, for a loop over every one.
struct DefinitionRange {
    Gs1ElementString* const* first;
    Gs1ElementString* const* last;
    Gs1ElementString* const* begin() const { return first; }
    Gs1ElementString* const* end() const { return last; }
};

// The one table of every AI the library knows: a definition for each row of the AI
// table, held in one pool per class and listed in the table's order, with the GS1
// output settings and the formatter that work on them. Built once, when the library
// loads; nothing is allocated, and a definition never moves.
class AiRegistry {
public:
    static constexpr int32_t kDefinitionCapacity = kAiCount;
    // Every value an AI of at most four digits can have.
    static constexpr int32_t kAiValueLimit = 10000;

    // A pool holds exactly the table's rows of its class, so every pool ends up full.
    template <typename Definition, AiClass Class>
    using PoolOf = DefinitionPool<Definition, rowsOfClass(Class)>;
    using DatePool = PoolOf<Gs1Date, AiClass::Date>;
    using DimensionPool = PoolOf<Gs1Dimension, AiClass::Dimension>;

    AiRegistry();
    AiRegistry(const AiRegistry&) = delete;
    AiRegistry& operator=(const AiRegistry&) = delete;

    int32_t definitionCount() const { return mDefinitionCount; }
    DefinitionRange definitions() const { return {mDefinitions, mDefinitions + mDefinitionCount}; }
    // The definition at a position of the list (0 to 133); null outside it.
    Gs1ElementString* definitionAt(int32_t position)
    {
        const bool listed = position >= 0 && position < mDefinitionCount && position < kDefinitionCapacity;
        return listed ? mDefinitions[position] : nullptr;
    }
    // The first definition whose aiValue is `aiValue` (a measure family by its three
    // digits: 310, not 3103); null when none carries it. One look in a table.
    Gs1ElementString* findDefinition(int32_t aiValue) { return definitionAt(positionOf(aiValue)); }
    // The position in the list of that definition; -1 when none carries the value.
    int32_t positionOf(int32_t aiValue) const
    {
        if (aiValue < 0 || aiValue >= kAiValueLimit)
            return kNone;
        return static_cast<int32_t>(mListedByValue[aiValue]) - 1;
    }
    // The AI at the start of `text` (of `length` characters) and its definition. The
    // caller then gives the definition the AI found (setFoundAi) and lets it take its
    // field (takeField, or parseData when the data holds a NUL).
    RecognisedAi recogniseAi(const char* text, int32_t length)
    {
        const int32_t digitCount = aiLengthForPrefix(text, length);
        if (digitCount < 0 || digitCount > length)
            return {};
        const int32_t position = positionOf(aiValueOf(text, digitCount));
        if (position < 0)
            return {};
        return {mDefinitions[position], digitCount, position};
    }

    // Written by the GS1 menu; read by the formatter and the format request.
    Gs1FormatSettings& settings() { return mSettings; }
    const Gs1FormatSettings& settings() const { return mSettings; }
    // formatElementString is what a format request calls.
    Gs1Formatter& formatter() { return mFormatter; }

    // The dates and measures, whose output switches apply to every one of them.
    DatePool& dates() { return mDates; }
    DimensionPool& dimensions() { return mDimensions; }

private:
    void addDefinition(const AiRow& row);
    Gs1ElementString* takeFromPool(AiClass aiClass);

    // The pools, created in this order.
    DatePool mDates;
    DimensionPool mDimensions;
    PoolOf<Gs1Payment, AiClass::Payment> mPayments;
    PoolOf<Gs1Location, AiClass::Location> mLocations;
    PoolOf<Gs1Internal, AiClass::Internal> mInternals;
    PoolOf<Gs1Country, AiClass::Country> mCountries;
    PoolOf<Gs1Time, AiClass::Time> mTimes;
    PoolOf<Gs1Coupon128, AiClass::Coupon128> mCoupons;
    PoolOf<Gs1Postal, AiClass::Postal> mPostals;
    PoolOf<Gs1Roll, AiClass::Roll> mRolls;
    PoolOf<Gs1Processor, AiClass::Processor> mProcessors;
    PoolOf<Gs1Components, AiClass::Components> mComponents;
    PoolOf<Gs1VariableLength, AiClass::VariableLength> mVariableLengths;
    PoolOf<Gs1FixedLength, AiClass::FixedLength> mFixedLengths;

    int32_t mDefinitionCount = 0;
    Gs1ElementString* mDefinitions[kDefinitionCapacity] = {};
    // For each AI value, 1 + the list position of the first definition that carries
    // it, 0 for none: what findDefinition answers, without walking the list through a
    // virtual call per definition, several times for each AI formatted.
    static_assert(kDefinitionCapacity < 0xFF);
    uint8_t mListedByValue[kAiValueLimit] = {};
    // The data buffers of the AIs whose fields outgrow a definition's own, in the
    // table's order; each as large as the longest such row asks.
    static constexpr int32_t kLongBufferCount = rowsNeedingMoreThan(Gs1ElementString::kInlineBufferSize);
    static constexpr int32_t kLongBufferSize = longestBuffer();
    char mLongBuffers[kLongBufferCount][kLongBufferSize] = {};
    int32_t mLongBuffersUsed = 0;
    Gs1FormatSettings mSettings{*this};
    Gs1Formatter mFormatter{*this, mSettings};
};

} // namespace Zalvoria::Gs1
