#pragma once

#include "gs1/AiTable.h"
#include "interface/AiSyntax.h"
#include "interface/Result.h"

#include <cstdint>
#include <cstring>

namespace Zalvoria::Gs1 {

using Zalvoria::kGroupSeparator;

// A run of characters that stays where it is as long as what it points into.
struct TextRun {
    const char* text = nullptr;
    int32_t length = 0;
};

// One element string of GS1 data as the parse found it: where its AI begins in the
// caller's data, how many digits the AI has, the row of the AI table that defines it,
// and how many characters its field has, without a GS that ended it. Nothing is
// copied: it is valid as long as the data is.
struct Gs1ElementString {
    const char* ai;
    int32_t fieldLength;
    int16_t position;
    uint8_t aiLength;
    bool endedByGs;

    const char* field() const { return ai + aiLength; }
    // The characters of the data it takes: the AI, the field and a GS that ended it.
    int32_t length() const { return aiLength + fieldLength + (endedByGs ? 1 : 0); }
};

// How many characters a field of `row` takes at the start of `text`, which holds
// `length` characters: a fixed field exactly its length (and the GS after it, for an
// AI whose length GS1 does not predefine), a variable one up to a GS (taken with it)
// or to the end of the data, of at most its maximum either way; -1 when no field fits.
// The field is not searched for a NUL.
inline int32_t measureField(const AiRow& row, const char* text, int32_t length)
{
    if (!text || length < 0)
        return kNone;
    if (row.field == FieldKind::Fixed) {
        if (row.length > length)
            return kNone;
        // Encoders end such a field with FNC1 when another AI follows.
        const bool gsFollows
            = !row.predefinedLength && length > row.length && text[row.length] == kGroupSeparator;
        return gsFollows ? row.length + 1 : row.length;
    }
    // A field of the full maximum may still be followed by its GS.
    const int32_t scanned = length < row.length + 1 ? length : row.length + 1;
    const void* gs = std::memchr(text, kGroupSeparator, static_cast<size_t>(scanned));
    if (gs)
        return static_cast<int32_t>(static_cast<const char*>(gs) - text) + 1;
    // Without a GS the field must end the data, and is no longer than its maximum there
    // either.
    return length <= row.length ? length : kNone;
}

// Whether the last of the `consumed` characters a field of `row` took is the GS that
// ended it: a fixed field is ended by a GS only after all its characters, and a GS
// among them is data.
inline bool endsWithGs(const AiRow& row, const char* text, int32_t consumed)
{
    return consumed > 0 && text[consumed - 1] == kGroupSeparator
        && (row.field == FieldKind::Variable || consumed > row.length);
}

} // namespace Zalvoria::Gs1
