#pragma once

#include "gs1/ElementFrame.h"
#include "gs1/Gs1ElementString.h"
#include "gs1/Gs1FormatSettings.h"
#include "interface/Failures.h"
#include "util/OutputText.h"

#include <cstdint>

namespace Zalvoria::Gs1 {

class AiRegistry;
class Gs1FormatSettings;

// What one request found besides its text, for the request that frames it.
struct FormatResult {
    // The GTIN-13 form was written, whose AIM identifier becomes that of EAN-13.
    bool gtin13Written = false;
    FormatFailure failure;
};

// Turns GS1 data as a reader decodes it into the text the reader sends under the
// current settings: splits it into its AIs, brings the AIs of the order list to the
// front, and writes the URL form, the GTIN form or every AI in the configured style,
// straight into the caller's buffer. Nothing is allocated; the working lists are
// members.
//
// Each AI found is written with its own digits and data, also when the data holds one
// AI twice or two AIs of one family: right before an occurrence is written its
// definition takes that occurrence's field again.
class Gs1Formatter {
public:
    // An element string holds at most as many AIs as the library knows.
    static constexpr int32_t kParsedCapacity = kAiCount;
    // The AIs the GTIN and URL forms are built from.
    static constexpr int32_t kGtinAi = 1;
    static constexpr int32_t kUrlAi = 8200;

    Gs1Formatter(AiRegistry& registry, const Gs1FormatSettings& settings);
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

    // Splits the data into its AIs and runs the reorder step; kFailure, with the reason
    // in `failure`, when the data is not a valid element string. The operations below
    // work on the data of the last parse while it exists, and until formatElementString
    // returns.
    int32_t parseElementString(const char* data, int32_t length, FormatFailure& failure);
    // Moves the entries that the order list names to the front, in its order. A value
    // named twice takes the next occurrence in the data that has not been moved yet.
    void reorderByOrderList();
    // The GTIN alone: without its check digit, or GTIN-13 (first digit dropped) with a
    // check digit computed anew when mGtinCheckDigit is set. False when AI 01 is not
    // output or the room is below 15 characters with the NUL.
    bool formatGtin(OutputText& out, FormatResult& result);
    // AI 8200's URL, "/" and AI 01's data; false, writing nothing, when either is not
    // output or it does not fit.
    bool formatUrl(OutputText& out);
    // The definition of the first output entry with this AI value, holding that
    // occurrence's AI and data; null when there is none.
    Gs1ElementString* findInOutput(int32_t aiValue);

    // Whether a text the output may hold holds a NUL, so that the output as a text may
    // end before the length written.
    bool mayWriteNul() const { return mSettings.textsMayHoldNul(); }

    // The AIs found by the last parse, in output order, and how many the reorder step
    // moved to the front.
    int32_t parsedCount() const { return mParsedCount; }
    int32_t parsedAt(int32_t index) const { return mParsedList[index]; }
    int32_t orderedCount() const { return mOrderedCount; }
    void clearOrderedCount() { mOrderedCount = 0; }
    // The entries that are output: only the ordered ones with order-only on and an
    // order list, otherwise all.
    int32_t outputCount() const;

private:
    void formatParsed(OutputText& out, FormatResult& result);
    void copyUnformatted(const char* data, int32_t length, OutputText& out, FormatFailure& failure);
    void writeElements(OutputText& out);
    // Writes the element of a definition, framed by `frame`; `first` and `last` say
    // whether it opens or ends the output, where a header or trailer may be left out.
    void writeElement(const Gs1ElementString& definition, const ElementFrame& frame, bool first, bool last,
        OutputText& out) const;
    // Whether every AI is written in the data's order in the element form.
    bool writesInDataOrder() const;
    // Takes every AI of the data, with its field, into its definition and lists it; with
    // `writeTo`, writes each element there as soon as it is taken. False, with the
    // reason in `failure`, when the data is not a valid element string.
    bool takeEach(const char* data, int32_t length, OutputText* writeTo, FormatFailure& failure);
    // Lists the AI just taken into `definition`, which begins at `start` in the data.
    void list(const Gs1ElementString& definition, int32_t start, int32_t registryPosition);
    // The definition of entry `index`, made to hold that occurrence's AI and data.
    Gs1ElementString* takeOccurrence(int32_t index);
    void moveEntry(int32_t from, int32_t to);

    AiRegistry& mRegistry;
    const Gs1FormatSettings& mSettings;
    int32_t mParsedCount = 0;
    int32_t mParsedList[kParsedCapacity] = {};
    int32_t mOrderedCount = 0;
    // Where each entry's AI begins in the data, and its definition's position in the
    // registry, kept in step with mParsedList.
    int32_t mParsedStart[kParsedCapacity] = {};
    int16_t mParsedPosition[kParsedCapacity] = {};
    // For each definition, the entry whose AI and field it holds now, so that an AI
    // found once is not taken a second time.
    int16_t mHeldEntry[kAiCount] = {};
    const char* mData = nullptr;
    int32_t mDataLength = 0;
};

// The check digit of `count` digits: weight 1 on the first and every other one, 3 on
// the rest, so that for 12 digits it is the EAN-13 check digit. 0 to 9.
int32_t gtinCheckDigit(const char* digits, int32_t count);

// Records why the parse stopped: the reason, the position of the AI and, when one
// was recognised, its digits and field.
FormatFailure formatFailure(FormatFailure::Reason reason, int32_t position,
    const Gs1ElementString* definition = nullptr, int32_t available = 0);

} // namespace Zalvoria::Gs1
