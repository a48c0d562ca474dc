#include "format/AimIdState.h"

#include "util/StringUtil.h"

#include <cstring>

namespace Zalvoria::Format {

namespace {

constexpr char kEan13Id[] = "]E0";
constexpr int32_t kIdLength = 3;

} // namespace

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

void AimIdState::useIdentifier(const char* identifier)
{
    if (identifier && identifier[0] == ']' && StringUtil::Length(identifier) == kIdLength)
        setAimId(static_cast<uint8_t>(identifier[1]), static_cast<uint8_t>(identifier[2]));
    else
        reset();
}

void AimIdState::appendGivenAffix(const AffixTable::Affix* affix, OutputText& out)
{
    // Every byte of the affix must fit, also those after a NUL it holds.
    if (!affix || affix->length > out.room()) {
        out.fail();
        return;
    }
    if (!affix->aimMarker) {
        out.append(affix->bytes, affix->textLength);
        return;
    }
    // Only an identifier that is now in the output may later be replaced.
    const int32_t at = out.length();
    out.append(mAimId, StringUtil::Length(mAimId));
    if (mAimId[0] != '\0' && !out.failed()) {
        mAimPosition = at;
        mAimInserted = true;
    }
}

void AimIdState::markGtin13(char* output) const
{
    // An identifier cut short by a NUL character has no three characters to replace.
    if (!output || !mAimInserted || StringUtil::Length(mAimId) != kIdLength)
        return;
    std::memcpy(output + mAimPosition, kEan13Id, kIdLength);
}

} // namespace Zalvoria::Format
