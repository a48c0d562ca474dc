#pragma once

#include "gs1/Gs1ElementString.h"

#include <cstdint>

namespace Zalvoria::Gs1 {

class AiRegistry;
class Gs1FormatSettings;

// Why the last request failed and where, for hosts that explain it to a person.
// Recording it changes no result.
struct FormatFailure {
    enum class Reason : int32_t {
        None, // the request succeeded
        NoAi, // no AI starts at the position: a character that starts none, or AI digits that are not digits
        DataEndsInAi, // the data ends inside the AI's digits
        UnknownAi, // the registry does not know the AI
        NoData, // the data ends right after the AI
        FieldTooShort, // fewer characters follow than the AI's fixed length
        FieldTooLong, // the variable field runs past its maximum without a GS
        NulInField, // the field holds a NUL
        TooManyAis, // more AIs than a request takes
        NulInData, // GS1 formatting is off and the data holds a NUL
        OutputTooSmall, // the text does not fit in the buffer
        InvalidArguments, // no buffer, or no data where a length says there is some
    };
    Reason reason = Reason::None;
    // Where the AI (for the parse's reasons) begins in the data; -1 for none.
    int32_t position = -1;
    // The AI's digits as found, when the reason is about a recognised one.
    char ai[Gs1AiCode::kTextCapacity] = {};
    // The fixed length, or the maximum, of that AI's field.
    int32_t fieldLength = 0;
    // The characters that follow the AI: all of them for a fixed field, those up to
    // the next GS for a variable one.
    int32_t available = 0;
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
    static constexpr int32_t kParsedCapacity = 134;
    // The AIs the GTIN and URL forms are built from.
    static constexpr int32_t kGtinAi = 1;
    static constexpr int32_t kUrlAi = 8200;

    Gs1Formatter(AiRegistry& registry, Gs1FormatSettings& settings);
    Gs1Formatter(const Gs1Formatter&) = delete;
    Gs1Formatter& operator=(const Gs1Formatter&) = delete;

    // The request: formats `length` bytes of `data` into `output` (of `capacity` bytes,
    // the NUL included). Returns the number of characters before the NUL, or -1 when
    // the data is not a valid element string or the text does not fit; the buffer may
    // then hold part of a text, never anything past its capacity. With GS1 formatting
    // off the data is copied unchanged. Clears mGtin13Produced first and sets it when
    // the GTIN-13 form is written.
    int32_t formatElementString(const char* data, int32_t length, char* output, int32_t capacity);
    // Why and where the last request failed; Reason::None after one that succeeded.
    const FormatFailure& lastFailure() const { return mFailure; }
    // Whether the last request's text holds a NUL (from a user text), so that as a
    // text it ends before the length formatElementString returned.
    bool outputHoldsNul() const;

    // Splits the data into its AIs and runs the reorder step; kFailure when the data is
    // not a valid element string. The operations below work on the data of the last
    // parse while it exists, and until formatElementString returns.
    int32_t parseElementString(const char* data, int32_t length);
    // Moves the entries that the order list names to the front, in its order. A value
    // named twice takes the next occurrence in the data that has not been moved yet.
    void reorderByOrderList();
    // The GTIN alone: without its check digit, or GTIN-13 (first digit dropped) with a
    // check digit computed anew when mGtinCheckDigit is set. -1 when AI 01 is not
    // output or the capacity is below 15.
    int32_t formatGtin(char* output, int32_t capacity);
    // AI 8200's URL, "/" and AI 01's data; -1 when either is not output or it does not
    // fit.
    int32_t formatUrl(char* output, int32_t capacity);
    // The definition of the first output entry with this AI value, holding that
    // occurrence's AI and data; null when there is none.
    Gs1ElementString* findInOutput(int32_t aiValue);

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
    int32_t formatParsed(char* output, int32_t capacity);
    int32_t copyUnformatted(const char* data, int32_t length, char* output, int32_t capacity);
    int32_t writeElements(char* output, int32_t capacity);
    // Composes the element of a definition holding an entry (start, field, FNC1
    // replacement, end) at `out`, which has room for kElementRoom bytes; its length.
    // `first` and `last` say where the entry stands in the output.
    int32_t composeElement(Gs1ElementString& definition, bool first, bool last, char* out);
    // The definition of entry `index`, made to hold that occurrence's AI and data.
    Gs1ElementString* takeOccurrence(int32_t index);
    // The same when the definition holds another occurrence: parses this one again.
    Gs1ElementString* takeAgain(int32_t index);
    void moveEntry(int32_t from, int32_t to);
    // Records why the parse stopped at `position`; kFailure.
    int32_t failParse(FormatFailure::Reason reason, int32_t position,
        const Gs1ElementString* definition = nullptr, int32_t available = 0);
    // Why no AI of the registry starts at `text`, which holds `remaining` characters.
    int32_t failUnrecognised(const char* text, int32_t position, int32_t remaining);
    // Why the definition did not take the field that `remaining` characters at `text` hold.
    int32_t failField(
        const Gs1ElementString& definition, int32_t position, const char* text, int32_t remaining);

    AiRegistry& mRegistry;
    Gs1FormatSettings& mSettings;
    int32_t mParsedCount = 0;
    int32_t mParsedList[kParsedCapacity] = {};
    int32_t mOrderedCount = 0;
    // Where each entry's AI begins in the data, and its definition's position in the
    // registry, kept in step with mParsedList.
    int32_t mParsedStart[kParsedCapacity] = {};
    int16_t mParsedPosition[kParsedCapacity] = {};
    // For each definition of this request, the entry whose AI and field it holds now,
    // so that an AI found once is not taken a second time.
    int16_t mHeldEntry[kParsedCapacity] = {};
    const char* mData = nullptr;
    int32_t mDataLength = 0;
    FormatFailure mFailure;
};

// The check digit of `count` digits: weight 1 on the first and every other one, 3 on
// the rest, so that for 12 digits it is the EAN-13 check digit. 0 to 9.
int32_t gtinCheckDigit(const char* digits, int32_t count);

} // namespace Zalvoria::Gs1
