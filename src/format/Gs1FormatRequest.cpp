#include "format/Gs1FormatRequest.h"

#include "format/AimIdState.h"
#include "format/ZalId.h"
#include "gs1/Gs1FormatSettings.h"
#include "menu/AffixTable.h"
#include "util/Result.h"
#include "util/StringUtil.h"

namespace Zalvoria::Format {

Gs1FormatRequest::Gs1FormatRequest(const Menu::AffixTable& affixes, Gs1::Gs1Formatter& formatter,
    const Gs1::Gs1FormatSettings& settings, AimIdState& aim)
    : mAffixes(affixes)
    , mFormatter(formatter)
    , mSettings(settings)
    , mAim(aim)
{
}

int32_t Gs1FormatRequest::format(char* output, int32_t capacity, const char* data, int32_t dataLength)
{
    mFailure = {};
    if (!output || capacity <= 0 || (!data && dataLength > 0))
        return fail(Gs1::FormatFailure::Reason::InvalidArguments);
    mAim.forgetInsertion();
    output[0] = '\0';
    const int32_t p
        = mAim.appendAffixAt(mAffixes.view(Menu::AffixKind::Prefix, ZalId::kGs1), output, capacity, 0);
    if (p < 0)
        return fail(Gs1::FormatFailure::Reason::OutputTooSmall);
    const int32_t formatted = mFormatter.formatElementString(data, dataLength, output + p, capacity - p);
    if (formatted < 0) {
        mFailure = mFormatter.lastFailure();
        return kNone;
    }
    if (mSettings.mGtin13Produced)
        mAim.markGtin13(output);
    // The text ends at its first NUL, which a user text of the GS1 settings may hold.
    const int32_t text = mFormatter.outputHoldsNul() ? p + StringUtil::Length(output + p) : p + formatted;
    const int32_t length
        = mAim.appendAffixAt(mAffixes.view(Menu::AffixKind::Suffix, ZalId::kGs1), output, capacity, text);
    return length < 0 ? fail(Gs1::FormatFailure::Reason::OutputTooSmall) : length;
}

int32_t Gs1FormatRequest::fail(Gs1::FormatFailure::Reason reason)
{
    mFailure = {};
    mFailure.reason = reason;
    return kNone;
}

} // namespace Zalvoria::Format
