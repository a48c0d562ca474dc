#include "gs1/Gs1Formatter.h"

#include "gs1/AiRegistry.h"
#include "gs1/Gs1FormatSettings.h"
#include "util/ComposedText.h"
#include "util/Result.h"
#include "util/StringUtil.h"

#include <cstring>

namespace Zalvoria::Gs1 {

// A definition's position in the registry indexes mHeldEntry.
static_assert(AiRegistry::kDefinitionCapacity <= Gs1Formatter::kParsedCapacity);

namespace {

// A GTIN-14, or a GTIN-13 and its check digit, and the NUL.
constexpr int32_t kGtinCapacity = 15;

// The room an element is composed in: its longest text and the slack of its last
// padded copy.
constexpr int32_t kElementRoom = AiOutputFormat::kStartMaxLength + Gs1ElementString::kFieldMaxLength
    + Fnc1Replacement::kMaxLength + AiOutputFormat::kEndMaxLength + kPaddedLength;
// The URL form composed: the URL, "/" and the GTIN, with the slack of the last copy.
constexpr int32_t kUrlRoom = Gs1ElementString::kFieldMaxLength + 1 + Gs1ElementString::kFieldRoom;

} // namespace

Gs1Formatter::Gs1Formatter(AiRegistry& registry, Gs1FormatSettings& settings)
    : mRegistry(registry)
    , mSettings(settings)
{
}

int32_t Gs1Formatter::formatElementString(const char* data, int32_t length, char* output, int32_t capacity)
{
    mSettings.mGtin13Produced = false;
    mSettings.mAiFormat.mWroteNul = false;
    mFailure = {};
    if (!mSettings.mEnabled)
        return copyUnformatted(data, length, output, capacity);
    int32_t result = kNone;
    if (parseElementString(data, length) == kSuccess) {
        result = formatParsed(output, capacity);
        if (result < 0)
            mFailure.reason = FormatFailure::Reason::OutputTooSmall;
    }
    // The data belongs to the caller and may be gone after the request.
    mData = nullptr;
    mDataLength = 0;
    return result;
}

bool Gs1Formatter::outputHoldsNul() const
{
    return mSettings.mAiFormat.mWroteNul;
}

int32_t Gs1Formatter::copyUnformatted(const char* data, int32_t length, char* output, int32_t capacity)
{
    // Data holding a NUL cannot be handed back as a text.
    if (StringUtil::Copy(data, length, output, capacity) == kSuccess)
        return length;
    const bool holdsNul = data && length > 0 && std::memchr(data, '\0', static_cast<size_t>(length));
    mFailure.reason = holdsNul ? FormatFailure::Reason::NulInData : FormatFailure::Reason::OutputTooSmall;
    return kNone;
}

// Inline, as the element loop below: each runs once per request.
inline int32_t Gs1Formatter::formatParsed(char* output, int32_t capacity)
{
    if (mSettings.mUrlMode == Gs1FormatSettings::kUrlBeforeGtin) {
        const int32_t url = formatUrl(output, capacity);
        if (url > 0)
            return url;
    }
    if (mSettings.mGtinMode != Gs1FormatSettings::kGtinOff && findInOutput(kGtinAi))
        return formatGtin(output, capacity);
    if (mSettings.mUrlMode == Gs1FormatSettings::kUrlAfterGtin) {
        const int32_t url = formatUrl(output, capacity);
        if (url > 0)
            return url;
    }
    return writeElements(output, capacity);
}

int32_t Gs1Formatter::parseElementString(const char* data, int32_t length)
{
    mParsedCount = 0;
    mOrderedCount = 0;
    mData = data;
    mDataLength = length > 0 ? length : 0;
    if (mDataLength > 0 && !data)
        return kFailure;
    int32_t position = 0;
    int32_t remaining = mDataLength;
    while (remaining > 0) {
        const char* at = data + position;
        const RecognisedAi ai = mRegistry.recogniseAi(at, remaining);
        if (!ai.definition)
            return failUnrecognised(at, position, remaining);
        ai.definition->setFoundAi(at, ai.digitCount);
        // A measure's fourth AI character need not be a digit, but a NUL there would
        // end the text the AI is written into.
        if (ai.definition->aiCode().text()[0] == '\0')
            return failParse(FormatFailure::Reason::NoAi, position);
        remaining -= ai.digitCount;
        // An AI needs data, and its field must be what its definition expects.
        if (remaining <= 0)
            return failParse(FormatFailure::Reason::NoData, position, ai.definition);
        if (ai.definition->parseData(at + ai.digitCount, remaining) != kSuccess)
            return failField(*ai.definition, position, at + ai.digitCount, remaining);
        if (mParsedCount == kParsedCapacity)
            return failParse(FormatFailure::Reason::TooManyAis, position, ai.definition);
        mParsedList[mParsedCount] = ai.definition->aiValue();
        mParsedStart[mParsedCount] = position;
        mParsedPosition[mParsedCount] = static_cast<int16_t>(ai.position);
        mHeldEntry[ai.position] = static_cast<int16_t>(mParsedCount);
        ++mParsedCount;
        position += ai.digitCount + ai.definition->consumedLength();
        remaining -= ai.definition->consumedLength();
    }
    // Without an order list nothing moves, and the step need not look.
    if (mSettings.mOrderCount > 0)
        reorderByOrderList();
    return kSuccess;
}

int32_t Gs1Formatter::failParse(
    FormatFailure::Reason reason, int32_t position, const Gs1ElementString* definition, int32_t available)
{
    mFailure = {};
    mFailure.reason = reason;
    mFailure.position = position;
    mFailure.available = available;
    if (definition) {
        StringUtil::CopyAll(definition->aiCode().text(), mFailure.ai, sizeof mFailure.ai);
        mFailure.fieldLength = definition->fieldLength();
    }
    return kFailure;
}

int32_t Gs1Formatter::failUnrecognised(const char* text, int32_t position, int32_t remaining)
{
    const int32_t digitCount = aiLengthForPrefix(text, remaining);
    if (digitCount < 0 || aiValueOf(text, digitCount < remaining ? digitCount : remaining) < 0)
        return failParse(FormatFailure::Reason::NoAi, position);
    if (digitCount > remaining)
        return failParse(FormatFailure::Reason::DataEndsInAi, position);
    failParse(FormatFailure::Reason::UnknownAi, position);
    StringUtil::Copy(text, digitCount, mFailure.ai, sizeof mFailure.ai);
    return kFailure;
}

int32_t Gs1Formatter::failField(
    const Gs1ElementString& definition, int32_t position, const char* text, int32_t remaining)
{
    using Reason = FormatFailure::Reason;
    if (!definition.isVariableLength()) {
        const bool tooShort = definition.fieldLength() > remaining;
        return failParse(
            tooShort ? Reason::FieldTooShort : Reason::NulInField, position, &definition, remaining);
    }
    const void* gs = std::memchr(text, kGroupSeparator, static_cast<size_t>(remaining));
    const int32_t run = gs ? static_cast<int32_t>(static_cast<const char*>(gs) - text) : remaining;
    const bool tooLong = run > definition.fieldLength();
    return failParse(tooLong ? Reason::FieldTooLong : Reason::NulInField, position, &definition, run);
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

// Inline: the element loop takes every entry, and most often the definition still
// holds the one its parse gave it.
inline Gs1ElementString* Gs1Formatter::takeOccurrence(int32_t index)
{
    const int32_t position = mParsedPosition[index];
    if (mData && mHeldEntry[position] == index)
        return mRegistry.definitionAt(position);
    return takeAgain(index);
}

Gs1ElementString* Gs1Formatter::takeAgain(int32_t index)
{
    const int32_t position = mParsedPosition[index];
    Gs1ElementString* definition = mRegistry.definitionAt(position);
    if (!definition || !mData)
        return nullptr;
    // The definition holds another occurrence; this one is taken again, as the parse
    // took it.
    mHeldEntry[position] = static_cast<int16_t>(index);
    const char* at = mData + mParsedStart[index];
    const int32_t remaining = mDataLength - mParsedStart[index];
    const int32_t digitCount = aiLengthForPrefix(at, remaining);
    definition->setFoundAi(at, digitCount);
    if (definition->parseData(at + digitCount, remaining - digitCount) != kSuccess)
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

// Inline: the element loop composes every element with it.
inline int32_t Gs1Formatter::composeElement(Gs1ElementString& definition, bool first, bool last, char* out)
{
    AiOutputFormat& format = mSettings.mAiFormat;
    format.mWriteHeader = !first || mSettings.mHeaderOnFirst;
    char* at = out + format.composeStart(definition, out);
    at += definition.composeField(at);
    // FNC1 stands only between a field that FNC1 ends and the AI after it: a variable
    // one, or a fixed one that the data ended with GS.
    if ((definition.isVariableLength() || definition.endedByGs()) && !last) {
        at += mSettings.mFnc1.composeReplacement(at);
        format.mWroteNul |= mSettings.mFnc1.holdsNul();
    }
    format.mWriteTrailer = !last || mSettings.mTrailerOnLast;
    at += format.composeEnd(definition, at);
    return static_cast<int32_t>(at - out);
}

inline int32_t Gs1Formatter::writeElements(char* output, int32_t capacity)
{
    // Even an empty output needs room for its NUL.
    if (!output || capacity <= 0)
        return kNone;
    int32_t written = 0;
    const int32_t count = outputCount();
    for (int32_t i = 0; i < count; ++i) {
        // An entry that cannot be taken again writes nothing, yet keeps its place for
        // the first and last rules.
        Gs1ElementString* definition = takeOccurrence(i);
        if (!definition)
            continue;
        const bool first = i == 0;
        const bool last = i == count - 1;
        const int32_t length = writeComposed<kElementRoom>(output + written, capacity - written,
            [&](char* out) { return composeElement(*definition, first, last, out); });
        if (length < 0)
            return kNone;
        written += length;
    }
    if (written >= capacity)
        return kNone;
    output[written] = '\0';
    return written;
}

int32_t Gs1Formatter::formatGtin(char* output, int32_t capacity)
{
    const Gs1ElementString* gtin = findInOutput(kGtinAi);
    if (!gtin || !output || capacity < kGtinCapacity)
        return kNone;
    int32_t first = 0;
    if (mSettings.mGtinMode == Gs1FormatSettings::kGtin13) {
        first = 1;
        mSettings.mGtin13Produced = true;
    } else if (mSettings.mGtinMode != Gs1FormatSettings::kGtin14) {
        return kNone;
    }
    // The digits without the check digit; GTIN-13 also without the first.
    const int32_t checkIndex = gtin->outputLength() - 1;
    int32_t written = 0;
    for (int32_t i = first; i < checkIndex && written < kGtinCapacity - 2; ++i)
        output[written++] = gtin->dataChar(i);
    if (mSettings.mGtinCheckDigit) {
        output[written] = first == 0 ? gtin->dataChar(checkIndex)
                                     : static_cast<char>('0' + gtinCheckDigit(output, written));
        ++written;
    }
    output[written] = '\0';
    return written;
}

int32_t Gs1Formatter::formatUrl(char* output, int32_t capacity)
{
    const Gs1ElementString* url = findInOutput(kUrlAi);
    const Gs1ElementString* gtin = findInOutput(kGtinAi);
    if (!url || !gtin || !output)
        return kNone;
    // Composed into all but the last byte, so that its NUL always fits.
    const int32_t length = writeComposed<kUrlRoom>(output, capacity - 1, [&](char* out) {
        char* at = out + url->composeField(out);
        *at++ = '/';
        return static_cast<int32_t>(at + gtin->composeField(at) - out);
    });
    if (length < 0)
        return kNone;
    output[length] = '\0';
    return length;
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
