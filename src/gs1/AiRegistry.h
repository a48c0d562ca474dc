#pragma once

#include "gs1/AiTable.h"
#include "gs1/Gs1AiCode.h"
#include "interface/Result.h"

#include <cstdint>

namespace Zalvoria::Gs1 {

// The AI found at the start of an element string and the number of its digits.
struct RecognisedAi {
    // The row's position in the table; -1 when the text starts no AI or the table
    // lacks it.
    int32_t position = kNone;
    int32_t digitCount = kNone;
};

// Every value an AI of at most four digits can have.
constexpr int32_t kAiValueLimit = 10000;

// For each AI value, 1 + the position of the first row that has it, 0 for none.
struct AiPositions {
    uint8_t ofValue[kAiValueLimit];
};
static_assert(kAiCount < 0xFF);

constexpr AiPositions aiPositions()
{
    AiPositions index{};
    for (int32_t i = 0; i < kAiCount; ++i) {
        const int32_t value = aiValueOf(kAiTable[i].ai, registeredDigits(kAiTable[i]));
        // Values are unique in the table; were one repeated, the first would keep it.
        if (value >= 0 && value < kAiValueLimit && index.ofValue[value] == 0)
            index.ofValue[value] = static_cast<uint8_t>(i + 1);
    }
    return index;
}

// Computed when the library is compiled.
inline constexpr AiPositions kAiPositions = aiPositions();

// The AIs the library knows, looked up by value: the AI table and the position of
// every value's row. Nothing of it changes.
class AiRegistry {
public:
    static constexpr int32_t kDefinitionCapacity = kAiCount;

    static constexpr int32_t definitionCount() { return kAiCount; }
    // The row at a position of the table (0 to 133); null outside it.
    static const AiRow* definitionAt(int32_t position)
    {
        return position >= 0 && position < kAiCount ? &kAiTable[position] : nullptr;
    }
    // The row whose AI has this value (a measure family by its three digits: 310, not
    // 3103); null when none has it.
    static const AiRow* findDefinition(int32_t aiValue) { return definitionAt(positionOf(aiValue)); }
    // The position of that row; -1 when none has the value.
    static int32_t positionOf(int32_t aiValue)
    {
        if (aiValue < 0 || aiValue >= kAiValueLimit)
            return kNone;
        return static_cast<int32_t>(kAiPositions.ofValue[aiValue]) - 1;
    }
    // The value of the AI of the row at `position`, by which the settings name it.
    static int32_t valueAt(int32_t position)
    {
        const AiRow& row = kAiTable[position];
        return aiValueOf(row.ai, registeredDigits(row));
    }
    // The AI of the row at `position` as the settings name it, its digits as the data
    // writes them (four for a family) and its value.
    static Gs1AiCode aiCodeAt(int32_t position)
    {
        const AiRow& row = kAiTable[position];
        return Gs1AiCode(row.ai, registeredDigits(row));
    }
    // The AI at the start of `text` (of `length` characters) and its row.
    static RecognisedAi recogniseAi(const char* text, int32_t length)
    {
        const int32_t digitCount = aiLengthForPrefix(text, length);
        if (digitCount < 0 || digitCount > length)
            return {};
        const int32_t position = positionOf(aiValueOf(text, digitCount));
        if (position < 0)
            return {};
        return {position, digitCount};
    }
};

} // namespace Zalvoria::Gs1
