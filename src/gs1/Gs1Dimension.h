#pragma once

#include "gs1/Gs1ElementString.h"

namespace Zalvoria::Gs1 {

// A six-digit measure whose AI's fourth digit places the decimal point; one definition
// serves the ten AIs of a family (3100 to 3109 for "310"). With the decimal point on, the
// field is output as a number: "001250" under AI 3103 becomes "1.250".
class Gs1Dimension : public Gs1ElementString {
public:
    // Room for the decimal text of any field the inline buffer holds: its characters,
    // a point and a NUL.
    static constexpr int32_t kDecimalTextCapacity = kInlineBufferSize + 2;
    static_assert(kDecimalTextCapacity <= kFieldRoom);

    void define(const char* ai, const char* description);

    int32_t outputLength() const override;
    char outputChar(int32_t index) const override;
    int32_t composeField(char* out) const override;

    void setDecimalPoint(bool decimalPoint) { mDecimalPoint = decimalPoint; }
    bool decimalPoint() const { return mDecimalPoint; }

    // Writes the parsed field as a number with the decimal point the AI places, and a
    // NUL: leading zeros of the integer part dropped (one digit always stays), "0." and
    // zeros in front when the point lies before the first digit. Returns its length,
    // or -1 when it does not fit.
    int32_t decimalText(char* buffer, int32_t capacity) const;

private:
    // Writes the decimal text and a NUL at `text`, which has room for
    // kDecimalTextCapacity bytes; returns its length.
    int32_t composeDecimalText(char* text) const;

    bool mDecimalPoint = false;
};

} // namespace Zalvoria::Gs1
