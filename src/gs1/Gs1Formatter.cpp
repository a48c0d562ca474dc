#include "gs1/Gs1Formatter.h"

#include "gs1/AiRegistry.h"
#include "gs1/FieldText.h"
#include "interface/Result.h"
#include "util/StringUtil.h"

#include <cstring>

namespace Zalvoria::Gs1 {

namespace {

using Reason = FormatFailure::Reason;

// A GTIN-14, or a GTIN-13 and its check digit, and the NUL.
constexpr int32_t kGtinCapacity = 15;

FormatFailure failureAt(Reason reason, int32_t position)
{
    FormatFailure failure;
    failure.reason = reason;
    failure.position = position;
    return failure;
}

// The same for a recognised AI: its digits as the data gives them, its row's field
// length and the characters `available` to it.
FormatFailure failureOf(Reason reason, int32_t position, const char* ai, int32_t digitCount, const AiRow& row,
    int32_t available = 0)
{
    FormatFailure failure = failureAt(reason, position);
    StringUtil::Copy(ai, digitCount, failure.ai, sizeof failure.ai);
    failure.fieldLength = row.length;
    failure.available = available;
    return failure;
}

// Why no AI the table knows starts `text`, of which `remaining` characters are left.
FormatFailure unrecognisedAi(const char* text, int32_t position, int32_t remaining)
{
    const int32_t digitCount = aiLengthForPrefix(text, remaining);
    if (digitCount < 0 || aiValueOf(text, digitCount < remaining ? digitCount : remaining) < 0)
        return failureAt(Reason::NoAi, position);
    if (digitCount > remaining)
        return failureAt(Reason::DataEndsInAi, position);
    FormatFailure failure = failureAt(Reason::UnknownAi, position);
    StringUtil::Copy(text, digitCount, failure.ai, sizeof failure.ai);
    return failure;
}

// Why the row's field could not be taken from `text`, of which `remaining` characters
// are left.
FormatFailure fieldFailure(const AiRow& row, const char* ai, int32_t digitCount, int32_t position,
    const char* text, int32_t remaining)
{
    if (row.field == FieldKind::Fixed) {
        const bool tooShort = row.length > remaining;
        return failureOf(
            tooShort ? Reason::FieldTooShort : Reason::NulInField, position, ai, digitCount, row, remaining);
    }
    const void* gs = std::memchr(text, kGroupSeparator, static_cast<size_t>(remaining));
    const int32_t run = gs ? static_cast<int32_t>(static_cast<const char*>(gs) - text) : remaining;
    const bool tooLong = run > row.length;
    return failureOf(tooLong ? Reason::FieldTooLong : Reason::NulInField, position, ai, digitCount, row, run);
}

// The element string that begins `position` characters into the data, at `at`, of
// which `remaining` characters are left; false, with the reason in `failure`, when the
// data is no element string there. `dataHoldsNul` says whether a field may hold a NUL.
bool takeElementString(const char* at, int32_t remaining, int32_t position, bool dataHoldsNul,
    Gs1ElementString& element, FormatFailure& failure)
{
    const RecognisedAi recognised = AiRegistry::recogniseAi(at, remaining);
    if (recognised.position < 0) {
        failure = unrecognisedAi(at, position, remaining);
        return false;
    }
    const AiRow& row = kAiTable[recognised.position];
    const int32_t digitCount = recognised.digitCount;
    // A measure's or amount's fourth AI character need not be a digit, but a NUL there
    // would end the text the AI is written into.
    if (digitCount == 4 && at[0] == '3' && at[3] == '\0') {
        failure = failureAt(Reason::NoAi, position);
        return false;
    }
    // An AI needs data, and its field must be what its row gives.
    const int32_t fieldRoom = remaining - digitCount;
    if (fieldRoom <= 0) {
        failure = failureOf(Reason::NoData, position, at, digitCount, row);
        return false;
    }
    const char* field = at + digitCount;
    const int32_t consumed = measureField(row, field, fieldRoom);
    // A field that holds a NUL cannot be written as a text.
    if (consumed < 0 || (dataHoldsNul && std::memchr(field, '\0', static_cast<size_t>(consumed)))) {
        failure = fieldFailure(row, at, digitCount, position, field, fieldRoom);
        return false;
    }
    const bool endedByGs = endsWithGs(row, field, consumed);
    element = {at, endedByGs ? consumed - 1 : consumed, static_cast<int16_t>(recognised.position),
        static_cast<uint8_t>(digitCount), endedByGs};
    return true;
}

} // namespace

Gs1Formatter::Gs1Formatter(const Gs1FormatSettings& settings)
    : mSettings(settings)
{
}

int32_t Gs1Formatter::formatElementString(
    const char* data, int32_t length, char* output, int32_t capacity, FormatResult& result)
{
    OutputText out(output, capacity);
    formatInto(data, length, out, result);
    return result.failure.reason == Reason::None ? out.finish() : kNone;
}

void Gs1Formatter::formatInto(const char* data, int32_t length, OutputText& out, FormatResult& result)
{
    result = {};
    if (!mSettings.mEnabled) {
        copyUnformatted(data, length, out, result.failure);
        return;
    }
    // Without an order list, the GTIN form or the URL form, every AI is written in the
    // data's order, so each element is written as soon as it is found. Data that turns
    // out not to be an element string still fails the request, with its reason.
    if (writesInDataOrder())
        takeEach(data, length, &out, result.failure);
    else if (parseElementString(data, length, result.failure) == kSuccess)
        formatParsed(out, result);
    // With room for the NUL, as the text ends with one.
    if (out.failed() && result.failure.reason == Reason::None)
        result.failure.reason = Reason::OutputTooSmall;
}

bool Gs1Formatter::writesInDataOrder() const
{
    return mSettings.mOrderCount == 0 && mSettings.mGtinMode == GtinMode::Off
        && mSettings.mUrlMode == UrlMode::Off;
}

void Gs1Formatter::copyUnformatted(
    const char* data, int32_t length, OutputText& out, FormatFailure& failure) const
{
    if (!data || length < 0) {
        failure.reason = Reason::InvalidArguments;
        return;
    }
    // Data holding a NUL cannot be handed back as a text.
    if (std::memchr(data, '\0', static_cast<size_t>(length))) {
        failure.reason = Reason::NulInData;
        return;
    }
    out.append(data, length);
}

void Gs1Formatter::formatParsed(OutputText& out, FormatResult& result) const
{
    if (mSettings.mUrlMode == UrlMode::BeforeGtin && formatUrl(out))
        return;
    if (mSettings.mGtinMode != GtinMode::Off && findInOutput(kGtinAi)) {
        if (!formatGtin(out, result))
            out.fail();
        return;
    }
    if (mSettings.mUrlMode == UrlMode::AfterGtin && formatUrl(out))
        return;
    writeElements(out);
}

int32_t Gs1Formatter::parseElementString(const char* data, int32_t length, FormatFailure& failure)
{
    if (!takeEach(data, length, nullptr, failure))
        return kFailure;
    // Without an order list nothing moves, and the step need not look.
    if (mSettings.mOrderCount > 0)
        reorderByOrderList();
    return kSuccess;
}

bool Gs1Formatter::takeEach(const char* data, int32_t length, OutputText* writeTo, FormatFailure& failure)
{
    mParsedCount = 0;
    mOrderedCount = 0;
    const int32_t dataLength = length > 0 ? length : 0;
    if (dataLength > 0 && !data) {
        failure = failureAt(Reason::InvalidArguments, kNone);
        return false;
    }
    // Data that holds a NUL fails at the field or AI that holds it; every other field
    // need not be searched for one.
    const bool holdsNul = dataLength > 0 && std::memchr(data, '\0', static_cast<size_t>(dataLength));
    for (int32_t position = 0; position < dataLength;) {
        // Taken where it is listed: the list has room for one more than it may hold.
        Gs1ElementString& element = mParsed[mParsedCount];
        if (!takeElementString(data + position, dataLength - position, position, holdsNul, element, failure))
            return false;
        if (mParsedCount == kParsedCapacity) {
            failure = failureOf(
                Reason::TooManyAis, position, element.ai, element.aiLength, kAiTable[element.position]);
            return false;
        }
        ++mParsedCount;
        position += element.length();
        if (writeTo && !writeTo->failed())
            writeElement(element, mParsedCount == 1, position == dataLength, *writeTo);
    }
    return true;
}

void Gs1Formatter::reorderByOrderList()
{
    int32_t front = 0;
    for (int32_t i = 0; i < mSettings.mOrderCount; ++i) {
        // Entries before `front` have been moved already, so a repeated value takes
        // the next occurrence instead of one already placed.
        for (int32_t j = front; j < mParsedCount; ++j) {
            if (parsedValueAt(j) == mSettings.mOrderList[i]) {
                const Gs1ElementString moved = mParsed[j];
                for (int32_t k = j; k > front; --k)
                    mParsed[k] = mParsed[k - 1];
                mParsed[front++] = moved;
                break;
            }
        }
    }
    mOrderedCount = front;
}

int32_t Gs1Formatter::parsedValueAt(int32_t index) const
{
    return AiRegistry::valueAt(mParsed[index].position);
}

int32_t Gs1Formatter::outputCount() const
{
    return mSettings.mOrderOnly && mSettings.mOrderCount > 0 ? mOrderedCount : mParsedCount;
}

const Gs1ElementString* Gs1Formatter::findInOutput(int32_t aiValue) const
{
    const int32_t count = outputCount();
    for (int32_t i = 0; i < count; ++i) {
        if (parsedValueAt(i) == aiValue)
            return &mParsed[i];
    }
    return nullptr;
}

void Gs1Formatter::writeElements(OutputText& out) const
{
    const int32_t count = outputCount();
    for (int32_t i = 0; i < count && !out.failed(); ++i)
        writeElement(mParsed[i], i == 0, i == count - 1, out);
}

// An element is measured first and written whole, or not at all when it does not fit.
void Gs1Formatter::writeElement(const Gs1ElementString& element, bool first, bool last, OutputText& out) const
{
    const AiRow& row = kAiTable[element.position];
    const ElementFrame& frame = mSettings.frameAt(element.position);
    const bool withHeader = !first || mSettings.mHeaderOnFirst;
    const bool withTrailer = !last || mSettings.mTrailerOnLast;
    // FNC1 stands only between a field that FNC1 ends and the AI after it: a variable
    // one, or a fixed one that the data ended with GS.
    const bool fnc1 = (row.field == FieldKind::Variable || element.endedByGs) && !last;
    const Fnc1Replacement& replacement = mSettings.mFnc1;
    char decimal[kDecimalTextCapacity];
    const TextRun field = shownField(row, element, mSettings.fullDate(), mSettings.decimalPoint(), decimal);
    char* at = out.reserve(frame.startLength(withHeader) + field.length
        + (fnc1 ? replacement.replacementLength() : 0) + frame.endLength(withTrailer));
    if (!at)
        return;
    at = frame.writeElementStart(at, withHeader, element.ai);
    if (field.length > 0)
        std::memcpy(at, field.text, static_cast<size_t>(field.length));
    at += field.length;
    if (fnc1)
        at = replacement.writeReplacement(at);
    frame.writeElementEnd(at, withTrailer);
}

bool Gs1Formatter::formatGtin(OutputText& out, FormatResult& result) const
{
    const Gs1ElementString* gtin = findInOutput(kGtinAi);
    if (!gtin || out.room() + 1 < kGtinCapacity)
        return false;
    int32_t first = 0;
    if (mSettings.mGtinMode == GtinMode::Gtin13) {
        first = 1;
        result.gtin13Written = true;
    } else if (mSettings.mGtinMode != GtinMode::Gtin14) {
        return false;
    }
    // The digits without the check digit; GTIN-13 also without the first.
    const char* field = gtin->field();
    char digits[kGtinCapacity];
    const int32_t checkIndex = gtin->fieldLength - 1;
    int32_t count = 0;
    for (int32_t i = first; i < checkIndex && count < kGtinCapacity - 2; ++i)
        digits[count++] = field[i];
    if (mSettings.mGtinCheckDigit) {
        digits[count]
            = first == 0 ? field[checkIndex] : static_cast<char>('0' + gtinCheckDigit(digits, count));
        ++count;
    }
    out.append(digits, count);
    return true;
}

bool Gs1Formatter::formatUrl(OutputText& out) const
{
    const Gs1ElementString* url = findInOutput(kUrlAi);
    const Gs1ElementString* gtin = findInOutput(kGtinAi);
    if (!url || !gtin)
        return false;
    // The form is written whole, or not at all and the next form is tried.
    if (url->fieldLength + 1 + gtin->fieldLength > out.room())
        return false;
    out.append(url->field(), url->fieldLength);
    out.append('/');
    out.append(gtin->field(), gtin->fieldLength);
    return true;
}

int32_t gtinCheckDigit(const char* digits, int32_t count)
{
    int32_t sum = 0;
    for (int32_t i = 0; i < count; ++i)
        sum += (digits[i] - '0') * (i % 2 == 0 ? 1 : 3);
    // A character that is not a digit may make the sum negative; the result stays a digit.
    const int32_t remainder = (sum % 10 + 10) % 10;
    return (10 - remainder) % 10;
}

} // namespace Zalvoria::Gs1
