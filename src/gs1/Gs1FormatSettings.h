#pragma once

#include "gs1/AiOutputFormat.h"
#include "gs1/Fnc1Replacement.h"
#include "gs1/Gs1ElementString.h"

#include <cstdint>

namespace Zalvoria::Gs1 {

class AiRegistry;

// The GTIN-only output, numbered as the GS1 menu's GTINENA numbers it: off, the GTIN-13
// form (first digit dropped, check digit anew) or the GTIN-14 form.
enum class GtinMode : int32_t { Off = 0, Gtin13 = 1, Gtin14 = 2 };
// The URL output, numbered as the GS1 menu's URLENA numbers it: off, tried after the
// GTIN form or before it.
enum class UrlMode : int32_t { Off = 0, AfterGtin = 1, BeforeGtin = 2 };

// The settings that decide how GS1 data is written out. The GS1 menu is their only
// writer: its commands and its settings-file loader call the operations below, and its
// refresh step assigns mEnabled, mHeaderOnFirst, mTrailerOnLast, mFnc1.mMode,
// mOrderOnly, mGtinMode, mGtinCheckDigit and mUrlMode directly and calls setStyle,
// setFullDate and setDecimalPoint. The formatter reads them.
//
// What the style and the texts make of each AI's element is composed once, whenever
// one of them changes, into the frame of its definition.
//
// AIs are named by their value (aiValueOf): the text "3103" names the family 310.
// Texts are a pointer and a length of any bytes, cut to 30 without an error.
class Gs1FormatSettings {
public:
    // An order list names at most as many AIs as the library knows.
    static constexpr int32_t kOrderCapacity = kAiCount;

    // The per-AI texts and class switches are those of `registry`'s definitions.
    explicit Gs1FormatSettings(AiRegistry& registry);
    Gs1FormatSettings(const Gs1FormatSettings&) = delete;
    Gs1FormatSettings& operator=(const Gs1FormatSettings&) = delete;

    // The order list: the AIs that come first in the output, in this order.
    void clearOrderList();
    // kFailure when the text names no AI value or the list is full; the registry need
    // not know the AI, and a repeat is accepted.
    int32_t addOrderAi(const char* ai, int32_t length);
    bool isAiText(const char* ai, int32_t length) const;

    // How AIs are written.
    void setStyle(AiStyle style);
    const AiOutputFormat& aiFormat() const { return mAiFormat; }
    // The texts around the elements of the definition at `position` in the registry's
    // list.
    const ElementFrame& frameAt(int32_t position) const { return mFrames[position]; }
    // Composes every definition's frame; the registry calls it once its definitions
    // are defined.
    void composeFrames();
    // Whether a text the output may hold (a header, separator or trailer, the FNC1
    // text) holds a NUL, so that the output as a text may end before its length.
    bool textsMayHoldNul() const { return mFramesHoldNul || mFnc1.mText.holdsNul(); }

    // Full dates on every date AI; the decimal point on every measure AI.
    void setFullDate(bool fullDate);
    void setDecimalPoint(bool decimalPoint);
    // What the GS1 menu's defaults restore: empty order list, digits style, no texts,
    // header on first and trailer on last, GS for FNC1, full dates, order-only off.
    // mEnabled, the GTIN and URL modes, the check digit and the decimal points stay.
    void restoreFormatDefaults();

    int32_t setFnc1Text(const char* text, int32_t length);
    void clearFnc1Text();

    // Texts of one kind, common to every AI or the AI's own. The AI's own operations
    // fail when no definition carries the AI.
    int32_t setCommonText(TextKind kind, const char* text, int32_t length);
    int32_t clearCommonText(TextKind kind);
    // The common text and every AI's own text of that kind.
    int32_t clearAllTexts(TextKind kind);
    int32_t setAiText(TextKind kind, const char* ai, int32_t aiLength, const char* text, int32_t length);
    int32_t clearAiText(TextKind kind, const char* ai, int32_t aiLength);
    // The common text's length; the text and a NUL are copied only when the length is
    // less than the capacity.
    int32_t commonText(TextKind kind, char* buffer, int32_t capacity) const;
    // The `index`-th AI (in the registry's order) whose own text of that kind is not
    // empty: its AI value into `aiValue` and its text as commonText copies it; returns
    // the text's length, or -1 when there is no such AI.
    int32_t aiTextAt(TextKind kind, int32_t* aiValue, char* buffer, int32_t capacity, int32_t index) const;

    // Everything the settings hold, as a snapshot keeps it: the output settings, each
    // definition's own texts, the date and measure switches and the frames composed
    // from them, so that a restore has nothing to compose.
    struct State {
        bool enabled;
        int32_t orderCount;
        int32_t orderList[kOrderCapacity];
        bool orderOnly;
        Fnc1Replacement fnc1;
        bool headerOnFirst;
        bool trailerOnLast;
        GtinMode gtinMode;
        UrlMode urlMode;
        bool gtinCheckDigit;
        AiOutputFormat format;
        ElementFrame frames[kAiCount];
        bool framesHoldNul;
        UserText ownTexts[kAiCount][kTextKindCount];
        bool fullDate;
        bool decimalPoint;

        // Whether the GS1 menu's settings text would be the same for both: the FNC1
        // text, the order list, and of each kind the common text, or the AIs' own while
        // it is empty.
        bool sameTextAs(const State& other) const;
    };
    void copyState(State& state) const;
    void restoreState(const State& state);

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
    // The definition that carries the AI, or null.
    Gs1ElementString* definitionOf(const char* ai, int32_t aiLength);
    // The frame of one definition, after its texts changed.
    void composeFrame(const Gs1ElementString& definition);

    AiRegistry& mRegistry;
    AiOutputFormat mAiFormat;
    ElementFrame mFrames[kAiCount];
    bool mFramesHoldNul = false;
};

} // namespace Zalvoria::Gs1
