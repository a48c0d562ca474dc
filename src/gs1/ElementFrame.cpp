#include "gs1/ElementFrame.h"

#include "util/StringUtil.h"

#include <cstring>

namespace Zalvoria::Gs1 {

void ElementFrame::add(const char* bytes, int32_t length)
{
    // The capacity is reckoned from the longest of every piece, so nothing is cut.
    const int32_t kept = length < kCapacity - mEnd ? length : kCapacity - mEnd;
    if (kept > 0)
        std::memcpy(mText + mEnd, bytes, static_cast<size_t>(kept));
    mEnd += kept;
}

void ElementFrame::add(const char* text)
{
    add(text, StringUtil::Length(text));
}

void ElementFrame::compose(const UserText& header, const char* opening, const AiRow* ai, const char* closing,
    const UserText& separator, const char* endTag, const UserText& trailer)
{
    mEnd = 0;
    add(header.text(), header.length());
    mHeaderEnd = mEnd;
    add(opening);
    // A family's registered digits are its first three; the data gives the fourth, in
    // the place kept for it.
    mTakesFourthDigit = ai && isFamily(*ai);
    if (ai)
        add(ai->ai);
    mFourthDigitAt = mEnd;
    if (mTakesFourthDigit)
        add("0");
    add(closing);
    add(separator.text(), separator.length());
    mStartEnd = mEnd;
    add(endTag);
    mEndTagEnd = mEnd;
    add(trailer.text(), trailer.length());
    mHoldsNul = header.holdsNul() || separator.holdsNul() || trailer.holdsNul();
}

} // namespace Zalvoria::Gs1
