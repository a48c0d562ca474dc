#pragma once

#include "gs1/Gs1ElementString.h"

namespace Zalvoria::Gs1 {

// A six-digit measure whose AI's fourth digit places the decimal point; one definition
// serves the ten AIs of a family (3100 to 3109 for "310"). With the decimal point on, the
// field is output as a number: "001250" under AI 3103 becomes "1.250".
class Gs1Dimension final : public Gs1ElementString {
public:
    // Room for the decimal text of any field the inline buffer holds: its characters,
    // a point and a NUL.
    static constexpr int32_t kDecimalTextCapacity = kInlineBufferSize + 2;

    int32_t outputLength() const override;
    char outputChar(int32_t index) const override;
    TextRun outputField() const override;

    void setDecimalPoint(bool decimalPoint) { mDecimalPoint = decimalPoint; }
    bool decimalPoint() const { return mDecimalPoint; }

private:
    // Writes the parsed field as a number with the decimal point the AI places, and a
    // NUL, at `text`, which has room for kDecimalTextCapacity bytes; returns its length.
    // Leading zeros of the integer part are dropped (one digit always stays), and "0."
    // and zeros stand in front when the point lies before the first digit.
    int32_t composeDecimalText(char* text) const;

    bool mDecimalPoint = false;
    // The decimal text outputField gives, composed when it is asked for.
    mutable char mDecimalText[kDecimalTextCapacity] = {};
};

} // namespace Zalvoria::Gs1
