#include "gs1/Gs1FormatSettings.h"

#include "gs1/AiRegistry.h"
#include "util/Result.h"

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

void Gs1FormatSettings::setStyle(int32_t style)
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
    mAiFormat.mStyle = AiOutputFormat::kDigits;
    for (TextKind kind : kTextKinds)
        emptyTexts(kind);
    composeFrames();
    mHeaderOnFirst = true;
    mTrailerOnLast = true;
    mFnc1.mMode = Fnc1Replacement::kGs;
    clearFnc1Text();
    setFullDate(true);
    mOrderOnly = false;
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
