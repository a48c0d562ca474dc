#include "menu/AiList.h"

#include "gs1/Gs1FormatSettings.h"
#include "interface/Result.h"
#include "util/StringUtil.h"

namespace Zalvoria::Menu {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

int32_t AiList::parseAiList(const char* bytes, int32_t length, const Gs1::Gs1FormatSettings& settings)
{
    mAiListCount = 0;
    mAiListAll = length == 3 && StringUtil::StartsWith(bytes, "ALL", 3);
    if (mAiListAll)
        return kSuccess;
    int32_t entryStart = 0;
    for (int32_t i = 0; i <= length; ++i) {
        const bool closes = i == length || bytes[i] == ',';
        const bool fits = closes || (isDigit(bytes[i]) && i - entryStart < kMaxDigits);
        if (!fits || (closes && storeEntry(bytes + entryStart, i - entryStart, settings) != kSuccess)) {
            mAiListCount = 0;
            return kFailure;
        }
        if (closes)
            entryStart = i + 1;
    }
    return kSuccess;
}

int32_t AiList::storeEntry(const char* digits, int32_t length, const Gs1::Gs1FormatSettings& settings)
{
    if (mAiListCount == kCapacity || !settings.isAiText(digits, length))
        return kFailure;
    return StringUtil::Copy(digits, length, mAiList[mAiListCount++], kMaxDigits + 1);
}

int32_t AiList::setOrderFromList(Gs1::Gs1FormatSettings& settings) const
{
    if (mAiListAll)
        return kFailure;
    settings.clearOrderList();
    for (int32_t i = 0; i < mAiListCount; ++i) {
        if (settings.addOrderAi(mAiList[i], StringUtil::Length(mAiList[i])) != kSuccess)
            return kFailure;
    }
    return kSuccess;
}

int32_t AiList::setTextForList(
    Gs1::TextKind kind, const char* text, int32_t length, Gs1::Gs1FormatSettings& settings) const
{
    if (mAiListAll)
        return settings.setCommonText(kind, text, length);
    if (mAiListCount == 0)
        return kFailure;
    for (int32_t i = 0; i < mAiListCount; ++i) {
        if (settings.setAiText(kind, mAiList[i], StringUtil::Length(mAiList[i]), text, length) != kSuccess)
            return kFailure;
    }
    return settings.clearCommonText(kind);
}

int32_t AiList::clearTextForList(Gs1::TextKind kind, Gs1::Gs1FormatSettings& settings) const
{
    if (mAiListAll)
        return settings.clearAllTexts(kind);
    for (int32_t i = 0; i < mAiListCount; ++i) {
        if (settings.clearAiText(kind, mAiList[i], StringUtil::Length(mAiList[i])) != kSuccess)
            return kFailure;
    }
    return kSuccess;
}

} // namespace Zalvoria::Menu
