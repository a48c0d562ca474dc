#include "FormatRequest.h"

#include "FormatInput.h"
#include "Gs1DataCheck.h"
#include "Messages.h"

#include "Engine.h"

#include <limits>

namespace Zalvoria::Tool {

namespace {

constexpr int32_t kRoomBeyondData = FormatRequest::kRoomBeyondData;

bool tooLongForRequest(std::string_view data)
{
    return data.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max() - kRoomBeyondData);
}

int32_t roomFor(std::string_view data)
{
    return static_cast<int32_t>(data.size()) + kRoomBeyondData;
}

} // namespace

FormatRequest::FormatRequest(Engine& engine, int32_t capacity)
    : mEngine(engine)
    , mCapacity(capacity)
{
}

bool FormatRequest::format(std::string_view data, const std::string& aimId, std::string_view& output)
{
    mAimId = aimId;
    if (tooLongForRequest(data))
        return false;
    // A capacity beyond the room any output takes gives what that room gives, so
    // the buffer need not be larger.
    const int32_t room = roomFor(data);
    const int32_t length = call(data, mCapacity > 0 && mCapacity < room ? mCapacity : room);
    if (length < 0)
        return false;
    output = std::string_view(mBuffer.data(), static_cast<size_t>(length));
    return true;
}

std::string FormatRequest::whyFailed(const FormatInput& input)
{
    using Reason = FormatFailure::Reason;
    const std::string_view data = input.elementString();
    if (tooLongForRequest(data))
        return say(Message::DataTooLong);
    const FormatFailure failure = mEngine.lastFormatFailure();
    const std::string ai = failure.ai;
    const std::string at = std::to_string(input.typedPosition(failure.position));
    switch (failure.reason) {
    case Reason::NoAi: {
        const std::string gs = gsAfterPredefinedField(data, failure.position, mEngine.settings());
        return say(Message::NoAi, {at}) + (gs.empty() ? "" : ": " + gs);
    }
    case Reason::DataEndsInAi:
        return say(Message::DataEndsInAi, {at});
    case Reason::UnknownAi:
        return say(Message::UnknownAi, {ai, at});
    case Reason::NoData:
        return say(Message::NoData, {ai, at});
    case Reason::FieldTooShort:
        return say(Message::FieldTooShort,
            {ai, at, std::to_string(failure.fieldLength), std::to_string(failure.available)});
    case Reason::FieldTooLong:
        return say(Message::FieldTooLong,
            {ai, at, std::to_string(failure.fieldLength), std::to_string(failure.available)});
    case Reason::NulInField:
        return say(Message::NulInField, {ai, at});
    case Reason::TooManyAis:
        return say(Message::TooManyAis, {std::to_string(mEngine.settings().aiCount())});
    case Reason::NulInData:
        return say(Message::NulInData);
    case Reason::OutputTooSmall: {
        // With room for any output, the request says how much it needs.
        const int32_t needed = call(data, roomFor(data));
        if (needed >= 0)
            return say(Message::OutputTooLong, {std::to_string(needed + 1), std::to_string(mCapacity)});
        break;
    }
    case Reason::InvalidArguments:
    case Reason::None:
        break;
    }
    return say(Message::NotGs1);
}

int32_t FormatRequest::call(std::string_view data, int32_t capacity)
{
    if (mBuffer.size() < static_cast<size_t>(capacity))
        mBuffer.resize(static_cast<size_t>(capacity));
    return mEngine.gs1Format(
        mBuffer.data(), capacity, data.data(), static_cast<int32_t>(data.size()), mAimId.c_str());
}

} // namespace Zalvoria::Tool
