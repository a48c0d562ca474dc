#pragma once

#include "gs1/Gs1ElementString.h"
#include "gs1/Gs1FormatSettings.h"
#include "interface/Failures.h"
#include "util/OutputText.h"

#include <cstdint>

namespace Zalvoria::Gs1 {

// What one request found besides its text, for the request that frames it.
struct FormatResult {
    // The GTIN-13 form was written, whose AIM identifier becomes that of EAN-13.
    bool gtin13Written = false;
    FormatFailure failure;
};

// Turns GS1 data as a reader decodes it into the text the reader sends under the
// current settings: splits it into its element strings, brings the AIs of the order
// list to the front, and writes the URL form, the GTIN form or every AI in the
// configured style, straight from the data into the caller's buffer. Nothing is copied
// or allocated: the parse is a fixed list of element strings that point into the data.
// Each AI found is written with its own digits and data, also when the data holds one
// AI twice or two AIs of one family.
class Gs1Formatter {
public:
    // An element string holds at most as many AIs as the library knows.
    static constexpr int32_t kParsedCapacity = kAiCount;
    // The AIs the GTIN and URL forms are built from.
    static constexpr int32_t kGtinAi = 1;
    static constexpr int32_t kUrlAi = 8200;

    explicit Gs1Formatter(const Gs1FormatSettings& settings);
    Gs1Formatter(const Gs1Formatter&) = delete;
    Gs1Formatter& operator=(const Gs1Formatter&) = delete;

    // The request: formats `length` bytes of `data` into `output` (of `capacity` bytes,
    // the NUL included). Returns the number of characters before the NUL, or -1 when
    // the data is not a valid element string or the text does not fit; the buffer may
    // then hold part of a text, never anything past its capacity, and `result` says
    // why. With GS1 formatting off the data is copied unchanged.
    int32_t formatElementString(
        const char* data, int32_t length, char* output, int32_t capacity, FormatResult& result);
    // The same written on at the end of `out`, without a NUL: the format request writes
    // the prefix, the data and the suffix as one text. On failure `result` says why.
    void formatInto(const char* data, int32_t length, OutputText& out, FormatResult& result);

    // Splits the data into its element strings and runs the reorder step; kFailure,
    // with the reason in `failure`, when the data is not a valid element string. The
    // operations below work on the last parse, which points into its data: they are
    // for the data while it lasts.
    int32_t parseElementString(const char* data, int32_t length, FormatFailure& failure);
    // Moves the entries that the order list names to the front, in its order. A value
    // named twice takes the next occurrence in the data that has not been moved yet.
    void reorderByOrderList();
    // The GTIN alone: without its check digit, or GTIN-13 (first digit dropped) with a
    // check digit computed anew when mGtinCheckDigit is set. False when AI 01 is not
    // output or the room is below 15 characters with the NUL.
    bool formatGtin(OutputText& out, FormatResult& result) const;
    // AI 8200's URL, "/" and AI 01's data; false, writing nothing, when either is not
    // output or it does not fit.
    bool formatUrl(OutputText& out) const;
    // The first output entry with this AI value; null when there is none.
    const Gs1ElementString* findInOutput(int32_t aiValue) const;

    // Whether a text the output may hold holds a NUL, so that the output as a text may
    // end before the length written.
    bool mayWriteNul() const { return mSettings.textsMayHoldNul(); }

    // The element strings of the last parse, in output order, the AI value of each, and
    // how many the reorder step moved to the front.
    int32_t parsedCount() const { return mParsedCount; }
    const Gs1ElementString& parsedAt(int32_t index) const { return mParsed[index]; }
    int32_t parsedValueAt(int32_t index) const;
    int32_t orderedCount() const { return mOrderedCount; }
    // The entries that are output: only the ordered ones with order-only on and an
    // order list, otherwise all.
    int32_t outputCount() const;

private:
    void formatParsed(OutputText& out, FormatResult& result) const;
    void copyUnformatted(const char* data, int32_t length, OutputText& out, FormatFailure& failure) const;
    void writeElements(OutputText& out) const;
    // Writes the element string; `first` and `last` say whether it opens or ends the
    // output, where a header or trailer may be left out.
    void writeElement(const Gs1ElementString& element, bool first, bool last, OutputText& out) const;
    // Whether every AI is written in the data's order in the element form.
    bool writesInDataOrder() const;
    // Lists every element string of the data; with `writeTo`, writes each there as soon
    // as it is found. False, with the reason in `failure`, when the data is not a valid
    // element string.
    bool takeEach(const char* data, int32_t length, OutputText* writeTo, FormatFailure& failure);

    const Gs1FormatSettings& mSettings;
    // The element strings of the data, and room for the one that makes them too many.
    Gs1ElementString mParsed[kParsedCapacity + 1] = {};
    int32_t mParsedCount = 0;
    int32_t mOrderedCount = 0;
};

// The check digit of `count` digits: weight 1 on the first and every other one, 3 on
// the rest, so that for 12 digits it is the EAN-13 check digit. 0 to 9.
int32_t gtinCheckDigit(const char* digits, int32_t count);

} // namespace Zalvoria::Gs1
