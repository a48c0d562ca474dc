#pragma once

#include "gs1/Gs1ElementString.h"

#include <cstdint>

namespace Zalvoria::Gs1 {

// A fixed array of default-constructed definitions of one class and the number in use.
// Elements never move, so pointers to them stay valid for the pool's lifetime.
template <typename Definition, int32_t Capacity> class DefinitionPool {
public:
    static constexpr int32_t kCapacity = Capacity;

    // The next unused element, or null when the pool is full.
    Definition* take() { return mCount < Capacity ? &mItems[mCount++] : nullptr; }

    int32_t count() const { return mCount; }
    Definition& at(int32_t index) { return mItems[index]; }
    const Definition& at(int32_t index) const { return mItems[index]; }

private:
    Definition mItems[Capacity];
    int32_t mCount = 0;
};

} // namespace Zalvoria::Gs1
