#include "format/Gs1FormatRequest.h"

#include "format/AimIdState.h"
#include "interface/Result.h"
#include "symbology/ZalId.h"
#include "util/OutputText.h"

#include <cstring>

namespace Zalvoria::Format {

using Reason = FormatFailure::Reason;

Gs1FormatRequest::Gs1FormatRequest(const AffixTable& affixes, Gs1::Gs1Formatter& formatter, AimIdState& aim)
    : mFormatter(formatter)
    , mAim(aim)
    , mPrefix(affixes.find(AffixKind::Prefix, ZalId::kGs1))
    , mSuffix(affixes.find(AffixKind::Suffix, ZalId::kGs1))
{
}

int32_t Gs1FormatRequest::format(
    char* output, int32_t capacity, const char* data, int32_t dataLength, AimIdState& aim)
{
    if (!output || capacity <= 0 || (!data && dataLength > 0))
        return fail(Reason::InvalidArguments);
    output[0] = '\0';
    OutputText out(output, capacity);
    aim.appendAffix(mPrefix, out);
    if (out.failed())
        return fail(Reason::OutputTooSmall);
    const int32_t formatted = out.length();
    mFormatter.formatInto(data, dataLength, out, mResult);
    if (mResult.failure.reason != Reason::None)
        return kNone;
    if (mResult.gtin13Written)
        aim.markGtin13(output);
    // The text ends at its first NUL, which a user text of the GS1 settings may hold.
    if (mFormatter.mayWriteNul()) {
        const auto* nul = static_cast<const char*>(
            std::memchr(output + formatted, '\0', static_cast<size_t>(out.length() - formatted)));
        if (nul)
            out.rewind(static_cast<int32_t>(nul - output));
    }
    aim.appendAffix(mSuffix, out);
    const int32_t length = out.finish();
    return length < 0 ? fail(Reason::OutputTooSmall) : length;
}

int32_t Gs1FormatRequest::fail(Reason reason)
{
    mResult = {};
    mResult.failure.reason = reason;
    return kNone;
}

} // namespace Zalvoria::Format
