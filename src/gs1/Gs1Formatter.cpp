#include "gs1/Gs1Formatter.h"

#include "gs1/AiRegistry.h"
#include "gs1/Gs1FormatSettings.h"
#include "interface/Result.h"
#include "util/StringUtil.h"

#include <cstring>

namespace Zalvoria::Gs1 {

namespace {

using Reason = FormatFailure::Reason;

// A GTIN-14, or a GTIN-13 and its check digit, and the NUL.
constexpr int32_t kGtinCapacity = 15;

// An AI of the data taken, with its field, into its definition.
struct TakenAi {
    // Null when none could be taken.
    Gs1ElementString* definition = nullptr;
    // The definition's position in the registry's list.
    int32_t registryPosition = kNone;
    // The AI's digits and the field, a GS that ended it included.
    int32_t length = 0;
};

// Why no AI the registry knows starts `text`, of which `remaining` characters are left.
FormatFailure unrecognisedAi(const char* text, int32_t position, int32_t remaining)
{
    const int32_t digitCount = aiLengthForPrefix(text, remaining);
    if (digitCount < 0 || aiValueOf(text, digitCount < remaining ? digitCount : remaining) < 0)
        return formatFailure(Reason::NoAi, position);
    if (digitCount > remaining)
        return formatFailure(Reason::DataEndsInAi, position);
    FormatFailure failure = formatFailure(Reason::UnknownAi, position);
    StringUtil::Copy(text, digitCount, failure.ai, sizeof failure.ai);
    return failure;
}

// Why the definition could not take a field from `text`, of which `remaining`
// characters are left.
FormatFailure fieldFailure(
    const Gs1ElementString& definition, int32_t position, const char* text, int32_t remaining)
{
    if (!definition.isVariableLength()) {
        const bool tooShort = definition.fieldLength() > remaining;
        return formatFailure(
            tooShort ? Reason::FieldTooShort : Reason::NulInField, position, &definition, remaining);
    }
    const void* gs = std::memchr(text, kGroupSeparator, static_cast<size_t>(remaining));
    const int32_t run = gs ? static_cast<int32_t>(static_cast<const char*>(gs) - text) : remaining;
    const bool tooLong = run > definition.fieldLength();
    return formatFailure(tooLong ? Reason::FieldTooLong : Reason::NulInField, position, &definition, run);
}

// Takes the AI that begins `position` characters into the data, at `at`, with its
// field into its definition; nothing, with the reason in `failure`, when the data is no
// element string there. `dataHoldsNul` says whether a field may hold a NUL.
TakenAi takeAi(AiRegistry& registry, const char* at, int32_t remaining, int32_t position, bool dataHoldsNul,
    FormatFailure& failure)
{
    const RecognisedAi ai = registry.recogniseAi(at, remaining);
    if (!ai.definition) {
        failure = unrecognisedAi(at, position, remaining);
        return {};
    }
    Gs1ElementString& definition = *ai.definition;
    // A measure's fourth AI character need not be a digit, but a NUL there would end
    // the text the AI is written into.
    if (!definition.setFoundAi(at)) {
        failure = formatFailure(Reason::NoAi, position);
        return {};
    }
    // An AI needs data, and its field must be what its definition expects.
    const int32_t fieldRoom = remaining - ai.digitCount;
    if (fieldRoom <= 0) {
        failure = formatFailure(Reason::NoData, position, &definition);
        return {};
    }
    const char* field = at + ai.digitCount;
    const int32_t taken
        = dataHoldsNul ? definition.parseData(field, fieldRoom) : definition.takeField(field, fieldRoom);
    if (taken != kSuccess) {
        failure = fieldFailure(definition, position, field, fieldRoom);
        return {};
    }
    return {&definition, ai.position, ai.digitCount + definition.consumedLength()};
}

} // namespace

Gs1Formatter::Gs1Formatter(AiRegistry& registry, const Gs1FormatSettings& settings)
    : mRegistry(registry)
    , mSettings(settings)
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
    // data's order, so each element is written as soon as its field is taken. Data that
    // turns out not to be an element string still fails the request, with its reason.
    if (writesInDataOrder())
        takeEach(data, length, &out, result.failure);
    else if (parseElementString(data, length, result.failure) == kSuccess)
        formatParsed(out, result);
    // The data belongs to the caller and may be gone after the request.
    mData = nullptr;
    mDataLength = 0;
    // With room for the NUL, as the text ends with one.
    if (out.failed() && result.failure.reason == Reason::None)
        result.failure.reason = Reason::OutputTooSmall;
}

bool Gs1Formatter::writesInDataOrder() const
{
    return mSettings.mOrderCount == 0 && mSettings.mGtinMode == GtinMode::Off
        && mSettings.mUrlMode == UrlMode::Off;
}

void Gs1Formatter::copyUnformatted(const char* data, int32_t length, OutputText& out, FormatFailure& failure)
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

void Gs1Formatter::formatParsed(OutputText& out, FormatResult& result)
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
    mData = data;
    mDataLength = length > 0 ? length : 0;
    if (mDataLength > 0 && !data) {
        failure = formatFailure(Reason::InvalidArguments, kNone);
        return false;
    }
    // Data that holds a NUL fails at the field or AI that holds it; every other
    // field need not be searched for one.
    const bool holdsNul = mDataLength > 0 && std::memchr(data, '\0', static_cast<size_t>(mDataLength));
    for (int32_t position = 0; position < mDataLength;) {
        const TakenAi taken
            = takeAi(mRegistry, mData + position, mDataLength - position, position, holdsNul, failure);
        if (!taken.definition)
            return false;
        if (mParsedCount == kParsedCapacity) {
            failure = formatFailure(Reason::TooManyAis, position, taken.definition);
            return false;
        }
        list(*taken.definition, position, taken.registryPosition);
        position += taken.length;
        if (writeTo && !writeTo->failed())
            writeElement(*taken.definition, mSettings.frameAt(taken.registryPosition), mParsedCount == 1,
                position == mDataLength, *writeTo);
    }
    return true;
}

void Gs1Formatter::list(const Gs1ElementString& definition, int32_t start, int32_t registryPosition)
{
    mParsedList[mParsedCount] = definition.aiValue();
    mParsedStart[mParsedCount] = start;
    mParsedPosition[mParsedCount] = static_cast<int16_t>(registryPosition);
    mHeldEntry[registryPosition] = static_cast<int16_t>(mParsedCount);
    ++mParsedCount;
}

void Gs1Formatter::reorderByOrderList()
{
    int32_t front = 0;
    for (int32_t i = 0; i < mSettings.mOrderCount; ++i) {
        // Entries before `front` have been moved already, so a repeated value takes
        // the next occurrence instead of one already placed.
        for (int32_t j = front; j < mParsedCount; ++j) {
            if (mParsedList[j] == mSettings.mOrderList[i]) {
                moveEntry(j, front++);
                break;
            }
        }
    }
    mOrderedCount = front;
}

void Gs1Formatter::moveEntry(int32_t from, int32_t to)
{
    const int32_t value = mParsedList[from];
    const int32_t start = mParsedStart[from];
    const int16_t position = mParsedPosition[from];
    for (int32_t k = from; k > to; --k) {
        mParsedList[k] = mParsedList[k - 1];
        mParsedStart[k] = mParsedStart[k - 1];
        mParsedPosition[k] = mParsedPosition[k - 1];
    }
    mParsedList[to] = value;
    mParsedStart[to] = start;
    mParsedPosition[to] = position;
    // Entries moved, so every definition is taken again when an entry is read.
    for (int32_t k = to; k <= from; ++k)
        mHeldEntry[mParsedPosition[k]] = -1;
}

int32_t Gs1Formatter::outputCount() const
{
    return mSettings.mOrderOnly && mSettings.mOrderCount > 0 ? mOrderedCount : mParsedCount;
}

Gs1ElementString* Gs1Formatter::takeOccurrence(int32_t index)
{
    const int32_t position = mParsedPosition[index];
    Gs1ElementString* definition = mRegistry.definitionAt(position);
    if (!definition || !mData)
        return nullptr;
    if (mHeldEntry[position] == index)
        return definition;
    // The definition holds another occurrence; this one is taken again, as the parse
    // took it.
    mHeldEntry[position] = static_cast<int16_t>(index);
    const char* at = mData + mParsedStart[index];
    const int32_t remaining = mDataLength - mParsedStart[index];
    const int32_t digitCount = aiLengthForPrefix(at, remaining);
    if (!definition->setFoundAi(at)
        || definition->takeField(at + digitCount, remaining - digitCount) != kSuccess)
        return nullptr;
    return definition;
}

Gs1ElementString* Gs1Formatter::findInOutput(int32_t aiValue)
{
    const int32_t count = outputCount();
    for (int32_t i = 0; i < count; ++i) {
        if (mParsedList[i] != aiValue)
            continue;
        if (Gs1ElementString* definition = takeOccurrence(i))
            return definition;
    }
    return nullptr;
}

void Gs1Formatter::writeElements(OutputText& out)
{
    const int32_t count = outputCount();
    for (int32_t i = 0; i < count && !out.failed(); ++i) {
        // An entry that cannot be taken again writes nothing, yet keeps its place for
        // the first and last rules.
        if (const Gs1ElementString* definition = takeOccurrence(i))
            writeElement(*definition, mSettings.frameAt(mParsedPosition[i]), i == 0, i == count - 1, out);
    }
}

// An element is measured first and written whole, or not at all when it does not fit.
void Gs1Formatter::writeElement(const Gs1ElementString& definition, const ElementFrame& frame, bool first,
    bool last, OutputText& out) const
{
    const bool withHeader = !first || mSettings.mHeaderOnFirst;
    const bool withTrailer = !last || mSettings.mTrailerOnLast;
    // FNC1 stands only between a field that FNC1 ends and the AI after it: a variable
    // one, or a fixed one that the data ended with GS.
    const bool fnc1 = (definition.isVariableLength() || definition.endedByGs()) && !last;
    const Fnc1Replacement& replacement = mSettings.mFnc1;
    const TextRun field = definition.outputField();
    char* at = out.reserve(frame.startLength(withHeader) + field.length
        + (fnc1 ? replacement.replacementLength() : 0) + frame.endLength(withTrailer));
    if (!at)
        return;
    at = frame.writeElementStart(at, withHeader, definition.aiCode());
    if (field.length > 0)
        std::memcpy(at, field.text, static_cast<size_t>(field.length));
    at += field.length;
    if (fnc1)
        at = replacement.writeReplacement(at);
    frame.writeElementEnd(at, withTrailer);
}

bool Gs1Formatter::formatGtin(OutputText& out, FormatResult& result)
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
    char digits[kGtinCapacity];
    const int32_t checkIndex = gtin->outputLength() - 1;
    int32_t count = 0;
    for (int32_t i = first; i < checkIndex && count < kGtinCapacity - 2; ++i)
        digits[count++] = gtin->dataChar(i);
    if (mSettings.mGtinCheckDigit) {
        digits[count] = first == 0 ? gtin->dataChar(checkIndex)
                                   : static_cast<char>('0' + gtinCheckDigit(digits, count));
        ++count;
    }
    out.append(digits, count);
    return true;
}

bool Gs1Formatter::formatUrl(OutputText& out)
{
    const Gs1ElementString* url = findInOutput(kUrlAi);
    const Gs1ElementString* gtin = findInOutput(kGtinAi);
    if (!url || !gtin)
        return false;
    const TextRun urlText = url->outputField();
    const TextRun gtinText = gtin->outputField();
    // The form is written whole, or not at all and the next form is tried.
    if (urlText.length + 1 + gtinText.length > out.room())
        return false;
    out.append(urlText.text, urlText.length);
    out.append('/');
    out.append(gtinText.text, gtinText.length);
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

FormatFailure formatFailure(
    FormatFailure::Reason reason, int32_t position, const Gs1ElementString* definition, int32_t available)
{
    FormatFailure failure;
    failure.reason = reason;
    failure.position = position;
    failure.available = available;
    if (definition) {
        StringUtil::CopyAll(definition->aiCode().text(), failure.ai, sizeof failure.ai);
        failure.fieldLength = definition->fieldLength();
    }
    return failure;
}

} // namespace Zalvoria::Gs1
