#include "gs1/Gs1FormatSettings.h"

#include "gs1/AiRegistry.h"
#include "interface/Result.h"

#include <cstring>

namespace Zalvoria::Gs1 {

namespace {

constexpr TextKind kTextKinds[] = {TextKind::Header, TextKind::Separator, TextKind::Trailer};

bool sameText(const UserText& a, const UserText& b)
{
    return a.length() == b.length() && std::memcmp(a.text(), b.text(), static_cast<size_t>(a.length())) == 0;
}

} // namespace

Gs1FormatSettings::Gs1FormatSettings()
{
    composeFrames();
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
    for (int32_t position = 0; position < kAiCount; ++position) {
        mAiFormat.composeFrame(kAiTable[position], mOwnTexts[position], mFrames[position]);
        mFramesHoldNul = mFramesHoldNul || mFrames[position].holdsNul();
    }
}

void Gs1FormatSettings::composeFrame(int32_t position)
{
    mAiFormat.composeFrame(kAiTable[position], mOwnTexts[position], mFrames[position]);
    mFramesHoldNul = false;
    for (const ElementFrame& frame : mFrames)
        mFramesHoldNul = mFramesHoldNul || frame.holdsNul();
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

bool Gs1FormatSettings::sameTextAs(const Gs1FormatSettings& other) const
{
    if (!sameText(mFnc1.mText, other.mFnc1.mText) || mOrderCount != other.mOrderCount
        || std::memcmp(mOrderList, other.mOrderList, sizeof(int32_t) * static_cast<size_t>(mOrderCount)) != 0)
        return false;
    for (TextKind kind : kTextKinds) {
        const UserText& common = mAiFormat.commonText(kind);
        if (!sameText(common, other.mAiFormat.commonText(kind)))
            return false;
        // A common text is written alone, in place of every AI's own.
        if (!common.isEmpty())
            continue;
        for (int32_t position = 0; position < kAiCount; ++position) {
            if (!sameText(ownText(position, kind), other.ownText(position, kind)))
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
    for (AiOutputFormat::OwnTexts& own : mOwnTexts)
        own[static_cast<int32_t>(kind)].clear();
}

int32_t Gs1FormatSettings::setAiText(
    TextKind kind, const char* ai, int32_t aiLength, const char* text, int32_t length)
{
    const int32_t position = AiRegistry::positionOf(aiValueOf(ai, aiLength));
    if (position < 0)
        return kFailure;
    mOwnTexts[position][static_cast<int32_t>(kind)].set(text, length);
    composeFrame(position);
    return kSuccess;
}

int32_t Gs1FormatSettings::clearAiText(TextKind kind, const char* ai, int32_t aiLength)
{
    const int32_t position = AiRegistry::positionOf(aiValueOf(ai, aiLength));
    if (position < 0)
        return kFailure;
    mOwnTexts[position][static_cast<int32_t>(kind)].clear();
    composeFrame(position);
    return kSuccess;
}

int32_t Gs1FormatSettings::commonText(TextKind kind, char* buffer, int32_t capacity) const
{
    return mAiFormat.commonText(kind).copyTo(buffer, capacity);
}

int32_t Gs1FormatSettings::aiTextAt(
    TextKind kind, int32_t* aiValue, char* buffer, int32_t capacity, int32_t index) const
{
    int32_t seen = 0;
    for (int32_t position = 0; position < kAiCount; ++position) {
        const UserText& text = ownText(position, kind);
        if (text.isEmpty() || seen++ != index)
            continue;
        if (aiValue)
            *aiValue = AiRegistry::valueAt(position);
        return text.copyTo(buffer, capacity);
    }
    return kNone;
}

} // namespace Zalvoria::Gs1
