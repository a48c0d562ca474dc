#pragma once

#include "gs1/AiOutputFormat.h"
#include "gs1/AiTable.h"
#include "gs1/ElementFrame.h"
#include "gs1/Fnc1Replacement.h"
#include "gs1/UserText.h"

#include <cstdint>

namespace Zalvoria::Gs1 {

// The GTIN-only output, numbered as the GS1 menu's GTINENA numbers it: off, the GTIN-13
// form (first digit dropped, check digit anew) or the GTIN-14 form.
enum class GtinMode : int32_t { Off = 0, Gtin13 = 1, Gtin14 = 2 };
// The URL output, numbered as the GS1 menu's URLENA numbers it: off, tried after the
// GTIN form or before it.
enum class UrlMode : int32_t { Off = 0, AfterGtin = 1, BeforeGtin = 2 };

// The settings that decide how GS1 data is written out, every one of them: the output
// switches, the order list, the common texts and each AI's own, the FNC1 text. The GS1
// menu is their only writer: its commands and its settings-file loader call the
// operations below, and its refresh step assigns mEnabled, mHeaderOnFirst,
// mTrailerOnLast, mFnc1.mMode, mOrderOnly, mGtinMode, mGtinCheckDigit and mUrlMode
// directly and calls setStyle, setFullDate and setDecimalPoint. The formatter reads
// them.
//
// What the style and the texts make of each AI's element is composed once, whenever
// one of them changes, into the frame of its row of the AI table.
//
// AIs are named by their value (aiValueOf): the text "3103" names the family 310.
// Texts are a pointer and a length of any bytes, cut to 30 without an error. A copy is
// a snapshot: it holds everything, the frames included.
class Gs1FormatSettings {
public:
    // An order list names at most as many AIs as the library knows.
    static constexpr int32_t kOrderCapacity = kAiCount;

    Gs1FormatSettings();

    // The order list: the AIs that come first in the output, in this order.
    void clearOrderList() { mOrderCount = 0; }
    // kFailure when the text names no AI value or the list is full; the table need
    // not know the AI, and a repeat is accepted.
    int32_t addOrderAi(const char* ai, int32_t length);
    bool isAiText(const char* ai, int32_t length) const;

    // How AIs are written.
    void setStyle(AiStyle style);
    const AiOutputFormat& aiFormat() const { return mAiFormat; }
    // The texts around the elements of the AI at `position` in the AI table.
    const ElementFrame& frameAt(int32_t position) const { return mFrames[position]; }
    // Whether a text the output may hold (a header, separator or trailer, the FNC1
    // text) holds a NUL, so that the output as a text may end before its length.
    bool textsMayHoldNul() const { return mFramesHoldNul || mFnc1.mText.holdsNul(); }

    // Full dates on every date AI; the decimal point on every measure AI.
    void setFullDate(bool fullDate) { mFullDate = fullDate; }
    bool fullDate() const { return mFullDate; }
    void setDecimalPoint(bool decimalPoint) { mDecimalPoint = decimalPoint; }
    bool decimalPoint() const { return mDecimalPoint; }
    // What the GS1 menu's defaults restore: empty order list, digits style, no texts,
    // header on first and trailer on last, GS for FNC1, full dates, order-only off.
    // mEnabled, the GTIN and URL modes, the check digit and the decimal point stay.
    void restoreFormatDefaults();

    int32_t setFnc1Text(const char* text, int32_t length);
    void clearFnc1Text();

    // Texts of one kind, common to every AI or the AI's own. The AI's own operations
    // fail when the AI table lacks the AI.
    int32_t setCommonText(TextKind kind, const char* text, int32_t length);
    int32_t clearCommonText(TextKind kind);
    // The common text and every AI's own text of that kind.
    int32_t clearAllTexts(TextKind kind);
    int32_t setAiText(TextKind kind, const char* ai, int32_t aiLength, const char* text, int32_t length);
    int32_t clearAiText(TextKind kind, const char* ai, int32_t aiLength);
    // The own text of that kind of the AI at `position` in the AI table.
    const UserText& ownText(int32_t position, TextKind kind) const
    {
        return mOwnTexts[position][static_cast<int32_t>(kind)];
    }
    // The common text's length; the text and a NUL are copied only when the length is
    // less than the capacity.
    int32_t commonText(TextKind kind, char* buffer, int32_t capacity) const;
    // The `index`-th AI (in the table's order) whose own text of that kind is not
    // empty: its AI value into `aiValue` and its text as commonText copies it; returns
    // the text's length, or -1 when there is no such AI.
    int32_t aiTextAt(TextKind kind, int32_t* aiValue, char* buffer, int32_t capacity, int32_t index) const;

    // Whether the GS1 menu's settings text would be the same for both: the FNC1 text,
    // the order list, and of each kind the common text, or the AIs' own while it is
    // empty.
    bool sameTextAs(const Gs1FormatSettings& other) const;

    bool mEnabled = true;
    int32_t mOrderCount = 0;
    int32_t mOrderList[kOrderCapacity] = {};
    // Only the AIs of the order list are output (when it is not empty).
    bool mOrderOnly = false;
    Fnc1Replacement mFnc1;
    bool mHeaderOnFirst = true;
    bool mTrailerOnLast = true;
    GtinMode mGtinMode = GtinMode::Off;
    UrlMode mUrlMode = UrlMode::Off;
    // The GTIN-only output ends with a check digit.
    bool mGtinCheckDigit = false;

private:
    // Empties the common text and every AI's own text of that kind, leaving the frames
    // to be composed.
    void emptyTexts(TextKind kind);
    void composeFrames();
    // The frame of the AI at `position`, after its texts changed.
    void composeFrame(int32_t position);

    AiOutputFormat mAiFormat;
    AiOutputFormat::OwnTexts mOwnTexts[kAiCount];
    ElementFrame mFrames[kAiCount];
    bool mFramesHoldNul = false;
    bool mFullDate = true;
    bool mDecimalPoint = false;
};

} // namespace Zalvoria::Gs1
