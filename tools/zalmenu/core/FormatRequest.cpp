#include "FormatRequest.h"

#include <zalmenu/zalmenu.h>

#include <limits>

namespace Zalvoria::Tool {

namespace {

// More than any output adds to the data: a prefix and a suffix, and for each of the
// at most 134 AIs its texts, brackets or tags and the FNC1 text.
constexpr int32_t kRoomBeyondData = 1 << 15;

} // namespace

FormatRequest::FormatRequest(int32_t capacity)
    : mCapacity(capacity)
{
}

bool FormatRequest::format(std::string_view data, std::string_view& output, std::string& why)
{
    if (data.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max() - kRoomBeyondData)) {
        why = "the data is too long";
        return false;
    }
    const int32_t room = static_cast<int32_t>(data.size()) + kRoomBeyondData;
    const int32_t length = call(data, mCapacity > 0 ? mCapacity : room);
    if (length >= 0) {
        output = std::string_view(mBuffer.data(), static_cast<size_t>(length));
        return true;
    }
    // With room for any output, a request fails only on what it was given.
    const int32_t needed = mCapacity > 0 ? call(data, room) : -1;
    if (needed >= 0)
        why = "output too long: it needs " + std::to_string(needed + 1)
            + " bytes with its NUL, the capacity is " + std::to_string(mCapacity);
    else if (data.find('\0') != std::string_view::npos)
        why = "the data holds a NUL byte";
    else
        why = "not a GS1 element string";
    return false;
}

int32_t FormatRequest::call(std::string_view data, int32_t capacity)
{
    if (mBuffer.size() < static_cast<size_t>(capacity))
        mBuffer.resize(static_cast<size_t>(capacity));
    return ZalMenuGs1Format(mBuffer.data(), capacity, data.data(), static_cast<int32_t>(data.size()));
}

} // namespace Zalvoria::Tool
