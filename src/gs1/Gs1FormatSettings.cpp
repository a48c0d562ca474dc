#include "gs1/Gs1FormatSettings.h"

#include "gs1/AiRegistry.h"
#include "interface/Result.h"

#include <cstring>

namespace Zalvoria::Gs1 {

namespace {

constexpr TextKind kTextKinds[] = {TextKind::Header, TextKind::Separator, TextKind::Trailer};

} // namespace

Gs1FormatSettings::Gs1FormatSettings(AiRegistry& registry)
    : mRegistry(registry)
{
}

void Gs1FormatSettings::clearOrderList()
{
    mOrderCount = 0;
    mRegistry.formatter().clearOrderedCount();
}

int32_t Gs1FormatSettings::addOrderAi(const char* ai, int32_t length)
{
    const int32_t value = aiValueOf(ai, length);
    if (value == kNone || mOrderCount == kOrderCapacity)
        return kFailure;
    mOrderList[mOrderCount++] = value;
    return kSuccess;
}

bool Gs1FormatSettings::isAiText(const char* ai, int32_t length) const
{
    return aiValueOf(ai, length) >= 0;
}

void Gs1FormatSettings::setStyle(AiStyle style)
{
    if (mAiFormat.mStyle == style)
        return;
    mAiFormat.mStyle = style;
    composeFrames();
}

void Gs1FormatSettings::composeFrames()
{
    mFramesHoldNul = false;
    ElementFrame* frame = mFrames;
    for (const Gs1ElementString* definition : mRegistry.definitions()) {
        mAiFormat.composeFrame(*definition, *frame);
        mFramesHoldNul = mFramesHoldNul || frame->holdsNul();
        ++frame;
    }
}

void Gs1FormatSettings::composeFrame(const Gs1ElementString& definition)
{
    const int32_t position = mRegistry.positionOf(definition.aiValue());
    if (position < 0)
        return;
    mAiFormat.composeFrame(definition, mFrames[position]);
    mFramesHoldNul = false;
    for (int32_t i = 0; i < mRegistry.definitionCount(); ++i)
        mFramesHoldNul = mFramesHoldNul || mFrames[i].holdsNul();
}

void Gs1FormatSettings::setFullDate(bool fullDate)
{
    AiRegistry::DatePool& dates = mRegistry.dates();
    for (int32_t i = 0; i < dates.count(); ++i)
        dates.at(i).setFullDate(fullDate);
}

void Gs1FormatSettings::setDecimalPoint(bool decimalPoint)
{
    AiRegistry::DimensionPool& dimensions = mRegistry.dimensions();
    for (int32_t i = 0; i < dimensions.count(); ++i)
        dimensions.at(i).setDecimalPoint(decimalPoint);
}

void Gs1FormatSettings::restoreFormatDefaults()
{
    clearOrderList();
    mAiFormat.mStyle = AiStyle::Digits;
    for (TextKind kind : kTextKinds)
        emptyTexts(kind);
    composeFrames();
    mHeaderOnFirst = true;
    mTrailerOnLast = true;
    mFnc1.mMode = Fnc1Mode::Gs;
    clearFnc1Text();
    setFullDate(true);
    mOrderOnly = false;
}

void Gs1FormatSettings::copyState(State& state) const
{
    state.enabled = mEnabled;
    state.orderCount = mOrderCount;
    for (int32_t i = 0; i < kOrderCapacity; ++i)
        state.orderList[i] = i < mOrderCount ? mOrderList[i] : 0;
    state.orderOnly = mOrderOnly;
    state.fnc1 = mFnc1;
    state.headerOnFirst = mHeaderOnFirst;
    state.trailerOnLast = mTrailerOnLast;
    state.gtinMode = mGtinMode;
    state.urlMode = mUrlMode;
    state.gtinCheckDigit = mGtinCheckDigit;
    state.format = mAiFormat;
    for (int32_t i = 0; i < kAiCount; ++i)
        state.frames[i] = mFrames[i];
    state.framesHoldNul = mFramesHoldNul;
    int32_t position = 0;
    for (const Gs1ElementString* definition : mRegistry.definitions()) {
        for (TextKind kind : kTextKinds)
            state.ownTexts[position][static_cast<int32_t>(kind)] = definition->text(kind);
        ++position;
    }
    // Every date and every measure follows one switch.
    AiRegistry::DatePool& dates = mRegistry.dates();
    AiRegistry::DimensionPool& dimensions = mRegistry.dimensions();
    state.fullDate = dates.count() == 0 || dates.at(0).fullDate();
    state.decimalPoint = dimensions.count() > 0 && dimensions.at(0).decimalPoint();
}

void Gs1FormatSettings::restoreState(const State& state)
{
    mEnabled = state.enabled;
    clearOrderList();
    mOrderCount = state.orderCount;
    for (int32_t i = 0; i < mOrderCount; ++i)
        mOrderList[i] = state.orderList[i];
    mOrderOnly = state.orderOnly;
    mFnc1 = state.fnc1;
    mHeaderOnFirst = state.headerOnFirst;
    mTrailerOnLast = state.trailerOnLast;
    mGtinMode = state.gtinMode;
    mUrlMode = state.urlMode;
    mGtinCheckDigit = state.gtinCheckDigit;
    mAiFormat = state.format;
    for (int32_t i = 0; i < kAiCount; ++i)
        mFrames[i] = state.frames[i];
    mFramesHoldNul = state.framesHoldNul;
    int32_t position = 0;
    for (Gs1ElementString* definition : mRegistry.definitions()) {
        for (TextKind kind : kTextKinds)
            definition->text(kind) = state.ownTexts[position][static_cast<int32_t>(kind)];
        ++position;
    }
    setFullDate(state.fullDate);
    setDecimalPoint(state.decimalPoint);
}

namespace {

bool sameText(const UserText& a, const UserText& b)
{
    return a.length() == b.length() && std::memcmp(a.text(), b.text(), static_cast<size_t>(a.length())) == 0;
}

} // namespace

bool Gs1FormatSettings::State::sameTextAs(const State& other) const
{
    if (!sameText(fnc1.mText, other.fnc1.mText) || orderCount != other.orderCount
        || std::memcmp(orderList, other.orderList, sizeof orderList) != 0)
        return false;
    for (TextKind kind : kTextKinds) {
        const UserText& common = format.commonText(kind);
        if (!sameText(common, other.format.commonText(kind)))
            return false;
        // A common text is written alone, in place of every AI's own.
        if (!common.isEmpty())
            continue;
        const auto k = static_cast<int32_t>(kind);
        for (int32_t i = 0; i < kAiCount; ++i) {
            if (!sameText(ownTexts[i][k], other.ownTexts[i][k]))
                return false;
        }
    }
    return true;
}

int32_t Gs1FormatSettings::setFnc1Text(const char* text, int32_t length)
{
    mFnc1.mText.set(text, length);
    return kSuccess;
}

void Gs1FormatSettings::clearFnc1Text()
{
    mFnc1.mText.clear();
}

int32_t Gs1FormatSettings::setCommonText(TextKind kind, const char* text, int32_t length)
{
    mAiFormat.commonText(kind).set(text, length);
    composeFrames();
    return kSuccess;
}

int32_t Gs1FormatSettings::clearCommonText(TextKind kind)
{
    mAiFormat.commonText(kind).clear();
    composeFrames();
    return kSuccess;
}

int32_t Gs1FormatSettings::clearAllTexts(TextKind kind)
{
    emptyTexts(kind);
    composeFrames();
    return kSuccess;
}

void Gs1FormatSettings::emptyTexts(TextKind kind)
{
    mAiFormat.commonText(kind).clear();
    for (Gs1ElementString* definition : mRegistry.definitions())
        definition->text(kind).clear();
}

int32_t Gs1FormatSettings::setAiText(
    TextKind kind, const char* ai, int32_t aiLength, const char* text, int32_t length)
{
    Gs1ElementString* definition = definitionOf(ai, aiLength);
    if (!definition)
        return kFailure;
    definition->text(kind).set(text, length);
    composeFrame(*definition);
    return kSuccess;
}

int32_t Gs1FormatSettings::clearAiText(TextKind kind, const char* ai, int32_t aiLength)
{
    Gs1ElementString* definition = definitionOf(ai, aiLength);
    if (!definition)
        return kFailure;
    definition->text(kind).clear();
    composeFrame(*definition);
    return kSuccess;
}

Gs1ElementString* Gs1FormatSettings::definitionOf(const char* ai, int32_t aiLength)
{
    return mRegistry.findDefinition(aiValueOf(ai, aiLength));
}

int32_t Gs1FormatSettings::commonText(TextKind kind, char* buffer, int32_t capacity) const
{
    return mAiFormat.commonText(kind).copyTo(buffer, capacity);
}

int32_t Gs1FormatSettings::aiTextAt(
    TextKind kind, int32_t* aiValue, char* buffer, int32_t capacity, int32_t index) const
{
    int32_t seen = 0;
    for (const Gs1ElementString* definition : mRegistry.definitions()) {
        const UserText& text = definition->text(kind);
        if (text.isEmpty() || seen++ != index)
            continue;
        if (aiValue)
            *aiValue = definition->aiValue();
        return text.copyTo(buffer, capacity);
    }
    return kNone;
}

} // namespace Zalvoria::Gs1
