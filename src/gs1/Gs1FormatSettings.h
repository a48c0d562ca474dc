#pragma once

#include "gs1/AiOutputFormat.h"
#include "gs1/Fnc1Replacement.h"
#include "gs1/Gs1ElementString.h"

#include <cstdint>

namespace Zalvoria::Gs1 {

class AiRegistry;

// The settings that decide how GS1 data is written out. The GS1 menu is their only
// writer: its commands and its settings-file loader call the operations below, and its
// refresh step assigns mEnabled, mAiFormat.mStyle, mHeaderOnFirst, mTrailerOnLast,
// mFnc1.mMode, mOrderOnly, mGtinMode, mGtinCheckDigit and mUrlMode directly and calls
// setFullDate and setDecimalPoint. The formatter reads them; the format request reads
// mGtin13Produced after formatting.
//
// AIs are named by their value (aiValueOf): the text "3103" names the family 310.
// Texts are a pointer and a length of any bytes, cut to 30 without an error.
class Gs1FormatSettings {
public:
    static constexpr int32_t kOrderCapacity = 134;
    // mGtinMode
    static constexpr int32_t kGtin14 = 0;
    static constexpr int32_t kGtin13 = 1;
    static constexpr int32_t kGtinOff = 2;
    // mUrlMode
    static constexpr int32_t kUrlAfterGtin = 0;
    static constexpr int32_t kUrlBeforeGtin = 1;
    static constexpr int32_t kUrlOff = 2;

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

    // The same operations by the name of each kind.
    int32_t setCommonHeader(const char* text, int32_t length)
    {
        return setCommonText(TextKind::Header, text, length);
    }
    int32_t clearCommonHeader() { return clearCommonText(TextKind::Header); }
    int32_t clearAllHeaders() { return clearAllTexts(TextKind::Header); }
    int32_t setAiHeader(const char* ai, int32_t aiLength, const char* text, int32_t length)
    {
        return setAiText(TextKind::Header, ai, aiLength, text, length);
    }
    int32_t clearAiHeader(const char* ai, int32_t aiLength)
    {
        return clearAiText(TextKind::Header, ai, aiLength);
    }
    int32_t commonHeader(char* buffer, int32_t capacity) const
    {
        return commonText(TextKind::Header, buffer, capacity);
    }
    int32_t aiHeaderAt(int32_t* aiValue, char* buffer, int32_t capacity, int32_t index) const
    {
        return aiTextAt(TextKind::Header, aiValue, buffer, capacity, index);
    }

    int32_t setCommonSeparator(const char* text, int32_t length)
    {
        return setCommonText(TextKind::Separator, text, length);
    }
    int32_t clearCommonSeparator() { return clearCommonText(TextKind::Separator); }
    int32_t clearAllSeparators() { return clearAllTexts(TextKind::Separator); }
    int32_t setAiSeparator(const char* ai, int32_t aiLength, const char* text, int32_t length)
    {
        return setAiText(TextKind::Separator, ai, aiLength, text, length);
    }
    int32_t clearAiSeparator(const char* ai, int32_t aiLength)
    {
        return clearAiText(TextKind::Separator, ai, aiLength);
    }
    int32_t commonSeparator(char* buffer, int32_t capacity) const
    {
        return commonText(TextKind::Separator, buffer, capacity);
    }
    int32_t aiSeparatorAt(int32_t* aiValue, char* buffer, int32_t capacity, int32_t index) const
    {
        return aiTextAt(TextKind::Separator, aiValue, buffer, capacity, index);
    }

    int32_t setCommonTrailer(const char* text, int32_t length)
    {
        return setCommonText(TextKind::Trailer, text, length);
    }
    int32_t clearCommonTrailer() { return clearCommonText(TextKind::Trailer); }
    int32_t clearAllTrailers() { return clearAllTexts(TextKind::Trailer); }
    int32_t setAiTrailer(const char* ai, int32_t aiLength, const char* text, int32_t length)
    {
        return setAiText(TextKind::Trailer, ai, aiLength, text, length);
    }
    int32_t clearAiTrailer(const char* ai, int32_t aiLength)
    {
        return clearAiText(TextKind::Trailer, ai, aiLength);
    }
    int32_t commonTrailer(char* buffer, int32_t capacity) const
    {
        return commonText(TextKind::Trailer, buffer, capacity);
    }
    int32_t aiTrailerAt(int32_t* aiValue, char* buffer, int32_t capacity, int32_t index) const
    {
        return aiTextAt(TextKind::Trailer, aiValue, buffer, capacity, index);
    }

    bool mEnabled = true;
    int32_t mOrderCount = 0;
    int32_t mOrderList[kOrderCapacity] = {};
    // Only the AIs of the order list are output (when it is not empty).
    bool mOrderOnly = false;
    AiOutputFormat mAiFormat;
    Fnc1Replacement mFnc1;
    bool mHeaderOnFirst = true;
    bool mTrailerOnLast = true;
    int32_t mGtinMode = kGtinOff;
    int32_t mUrlMode = kUrlOff;
    // The GTIN-only output ends with a check digit.
    bool mGtinCheckDigit = false;
    // The last request wrote the GTIN-13 form.
    bool mGtin13Produced = false;

private:
    // The own text of that kind of the definition that carries the AI, or null.
    UserText* aiText(TextKind kind, const char* ai, int32_t aiLength);

    AiRegistry& mRegistry;
};

} // namespace Zalvoria::Gs1
