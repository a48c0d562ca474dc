#pragma once

#include "format/AimIdState.h"
#include "gs1/Gs1Formatter.h"
#include "symbology/AffixTable.h"

#include <cstdint>

namespace Zalvoria::Format {

// What the reader transmits for a piece of GS1 data: the GS1 symbology's prefix, the
// data as the formatter writes it under the current settings, and the suffix, with an
// AIM marker affix replaced by the identifier the host set. When the GTIN-13 form was
// written, an identifier that the prefix put in becomes "]E0".
class Gs1FormatRequest {
public:
    Gs1FormatRequest(const AffixTable& affixes, Gs1::Gs1Formatter& formatter, AimIdState& aim);

    // The length of the text written into `output` (of `capacity` bytes, the NUL
    // included), or -1; the buffer may then hold part of a text. An absent buffer, a
    // capacity below 1 or absent data with a positive length give -1 and touch nothing.
    // The AIM identifier is the one the host set.
    int32_t format(char* output, int32_t capacity, const char* data, int32_t dataLength)
    {
        return format(output, capacity, data, dataLength, mAim);
    }
    // The same with the AIM identifier `aim` holds, which the request passes with it,
    // and where the request put it.
    int32_t format(char* output, int32_t capacity, const char* data, int32_t dataLength, AimIdState& aim);
    // Why and where the last request failed; Reason::None after one that succeeded.
    const FormatFailure& lastFailure() const { return mResult.failure; }

private:
    int32_t fail(FormatFailure::Reason reason);

    Gs1::Gs1Formatter& mFormatter;
    AimIdState& mAim;
    // The GS1 symbology's affixes, found once: the table's entries never move.
    const AffixTable::Affix* mPrefix;
    const AffixTable::Affix* mSuffix;
    Gs1::FormatResult mResult;
};

} // namespace Zalvoria::Format
