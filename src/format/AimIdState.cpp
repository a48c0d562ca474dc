#include "format/AimIdState.h"

#include "format/ZalId.h"
#include "util/Result.h"
#include "util/StringUtil.h"

#include <cstring>

namespace Zalvoria::Format {

namespace {

constexpr char kAimMarker[] = "\377AIM";
constexpr char kEan13Id[] = "]E0";
constexpr int32_t kIdLength = 3;

// The marker test for a text whose length is known.
bool isAimMarker(const char* text, int32_t length)
{
    constexpr int32_t kMarkerLength = AimIdState::kAimMarkerLength;
    static_assert(sizeof kAimMarker - 1 == kMarkerLength);
    return length == kMarkerLength && StringUtil::StartsWith(text, kAimMarker, kMarkerLength);
}

} // namespace

bool isAimMarker(const char* text)
{
    return isAimMarker(text, StringUtil::Length(text));
}

void AimIdState::reset()
{
    mAimId[0] = '\0';
    forgetInsertion();
}

void AimIdState::setAimId(int32_t c1, int32_t c2)
{
    mAimId[0] = ']';
    mAimId[1] = static_cast<char>(static_cast<uint8_t>(c1 & 0xFF));
    mAimId[2] = static_cast<char>(static_cast<uint8_t>(c2 & 0xFF));
    mAimId[3] = '\0';
}

int32_t AimIdState::appendAffix(
    const Menu::AffixTable& affixes, Menu::AffixKind which, char* output, int32_t capacity)
{
    if (!output || capacity <= 0)
        return kFailure;
    const void* end = std::memchr(output, '\0', static_cast<size_t>(capacity));
    if (!end)
        return kFailure;
    const auto q = static_cast<int32_t>(static_cast<const char*>(end) - output);
    return appendAffixAt(affixes.view(which, ZalId::kGs1), output, capacity, q) < 0 ? kFailure : kSuccess;
}

int32_t AimIdState::insertAimId(char* output, int32_t capacity, int32_t length)
{
    char* affix = output + length;
    if (!isAimMarker(affix, kAimMarkerLength))
        return length + kAimMarkerLength;
    if (StringUtil::CopyAll(mAimId, affix, capacity - length) != kSuccess)
        return kNone;
    // Only an identifier that is now in the output may later be replaced.
    if (mAimId[0] != '\0') {
        mAimPosition = length;
        mAimInserted = true;
    }
    return length + StringUtil::Length(affix);
}

void AimIdState::markGtin13(char* output) const
{
    // An identifier cut short by a NUL character has no three characters to replace.
    if (!output || !mAimInserted || StringUtil::Length(mAimId) != kIdLength)
        return;
    std::memcpy(output + mAimPosition, kEan13Id, kIdLength);
}

} // namespace Zalvoria::Format
