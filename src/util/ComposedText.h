#pragma once

#include "util/Result.h"

#include <cstdint>
#include <cstring>

namespace Zalvoria {

// Output is composed from short texts (a user text, an AI, a bracket) whose storage
// holds at least kPaddedLength bytes. Copying all of them at once is a single
// fixed-size move instead of a loop over a length that changes with every text; the
// bytes behind the text are overwritten by what follows or lie past the result.
constexpr int32_t kPaddedLength = 32;

// Appends the first `length` bytes of `storage`, which may be read for Size bytes, at
// `out`, which has room for that many; returns the end of the text. Size is at most
// kPaddedLength.
template <int32_t Size = kPaddedLength> char* appendPadded(char* out, const char* storage, int32_t length)
{
    static_assert(Size > 0 && Size <= kPaddedLength);
    std::memcpy(out, storage, Size);
    return out + length;
}

// The slow path of writeComposed, kept out of line so that the common path inlines
// the composing function.
template <int32_t Room, typename Compose>
[[gnu::noinline, gnu::cold]] int32_t composeAside(char* output, int32_t capacity, Compose& compose)
{
    char aside[Room];
    const int32_t length = compose(aside);
    if (length < 0 || length > capacity)
        return kNone;
    std::memcpy(output, aside, static_cast<size_t>(length));
    return length;
}

// Writes the text `compose(out)` produces into `output` of `capacity` bytes. compose
// writes at most Room bytes (its longest text and the slack of its padded copies) and
// returns the text's length, or -1. With less room than that the text is composed
// aside and copied only when it fits. The result is the length written, or -1 when the
// text does not fit or cannot be composed; nothing is written past the capacity.
template <int32_t Room, typename Compose> int32_t writeComposed(char* output, int32_t capacity, Compose&& compose)
{
    if (!output)
        return kNone;
    if (capacity >= Room)
        return compose(output);
    return composeAside<Room>(output, capacity, compose);
}

} // namespace Zalvoria
