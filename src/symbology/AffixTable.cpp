#include "symbology/AffixTable.h"

#include "interface/Result.h"

#include <cstring>

namespace Zalvoria::Format {

void AffixTable::addCode(int32_t code)
{
    if (mCount >= kCapacity || indexOf(code) != kNone)
        return;
    mCodes[mCount] = code;
    mAffixes[0][mCount] = {};
    mAffixes[1][mCount] = {};
    ++mCount;
}

int32_t AffixTable::indexOf(int32_t code) const
{
    for (int32_t i = 0; i < mCount; ++i) {
        if (mCodes[i] == code)
            return i;
    }
    return kNone;
}

void AffixTable::store(Affix& affix, const char* bytes, int32_t length)
{
    int32_t kept = length < kUserTextMaxLength ? length : kUserTextMaxLength;
    if (!bytes || kept < 0)
        kept = 0;
    if (kept > 0)
        std::memcpy(affix.bytes, bytes, static_cast<size_t>(kept));
    affix.bytes[kept] = '\0';
    affix.length = kept;
    affix.textLength = static_cast<int32_t>(std::strlen(affix.bytes));
    affix.aimMarker = isAimMarker(affix.bytes);
}

bool isAimMarker(const char* text)
{
    return text && std::strlen(text) == kAimMarkerLength
        && std::memcmp(text, kAimMarker, kAimMarkerLength) == 0;
}

int32_t AffixTable::set(AffixKind kind, int32_t code, const char* bytes, int32_t length)
{
    const int32_t index = indexOf(code);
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
    const Affix* affix = find(kind, code);
    if (!affix || !buffer || affix->length >= capacity)
        return kFailure;
    std::memcpy(buffer, affix->bytes, static_cast<size_t>(affix->length));
    buffer[affix->length] = '\0';
    return kSuccess;
}

bool AffixTable::sameTextAs(const AffixTable& other) const
{
    if (mCount != other.mCount)
        return false;
    for (int32_t i = 0; i < mCount; ++i) {
        if (mCodes[i] != other.mCodes[i])
            return false;
        for (int32_t kind = 0; kind < 2; ++kind) {
            const Affix& mine = mAffixes[kind][i];
            const Affix& theirs = other.mAffixes[kind][i];
            if (mine.textLength != theirs.textLength
                || std::memcmp(mine.bytes, theirs.bytes, static_cast<size_t>(mine.textLength)) != 0)
                return false;
        }
    }
    return true;
}

const AffixTable::Affix* AffixTable::find(AffixKind kind, int32_t code) const
{
    const int32_t index = indexOf(code);
    return index == kNone ? nullptr : &affixesOf(kind)[index];
}

} // namespace Zalvoria::Format
