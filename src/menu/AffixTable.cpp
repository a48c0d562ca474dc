#include "menu/AffixTable.h"

#include "util/Limits.h"
#include "util/Result.h"

#include <cstring>

namespace Zalvoria::Menu {

namespace {

constexpr int32_t kAffixLimit = kUserTextMaxLength;
static_assert(kAffixLimit < AffixTable::kAffixStorage, "an affix and its NUL fit the storage");

} // namespace

void AffixTable::addCode(int32_t code)
{
    if (mCount >= kCapacity || find(code) != kNone)
        return;
    mCodes[mCount] = code;
    mAffixes[0][mCount] = {};
    mAffixes[1][mCount] = {};
    ++mCount;
}

void AffixTable::store(Affix& affix, const char* bytes, int32_t length)
{
    int32_t kept = length < kAffixLimit ? length : kAffixLimit;
    if (!bytes || kept < 0)
        kept = 0;
    if (kept > 0)
        std::memcpy(affix.bytes, bytes, static_cast<size_t>(kept));
    affix.bytes[kept] = '\0';
    affix.length = kept;
    affix.textLength = static_cast<int32_t>(std::strlen(affix.bytes));
}

int32_t AffixTable::set(AffixKind kind, int32_t code, const char* bytes, int32_t length)
{
    const int32_t index = find(code);
    if (index == kNone)
        return kFailure;
    store(affixesOf(kind)[index], bytes, length);
    return kSuccess;
}

void AffixTable::setAll(AffixKind kind, const char* bytes, int32_t length)
{
    for (int32_t i = 0; i < mCount; ++i)
        store(affixesOf(kind)[i], bytes, length);
}

int32_t AffixTable::clear(AffixKind kind, int32_t code)
{
    return set(kind, code, nullptr, 0);
}

void AffixTable::clearAll(AffixKind kind)
{
    setAll(kind, nullptr, 0);
}

int32_t AffixTable::copy(AffixKind kind, int32_t code, char* buffer, int32_t capacity) const
{
    const View affix = view(kind, code);
    if (!affix.bytes || !buffer || affix.length >= capacity)
        return kFailure;
    std::memcpy(buffer, affix.bytes, static_cast<size_t>(affix.length));
    buffer[affix.length] = '\0';
    return kSuccess;
}

} // namespace Zalvoria::Menu
