#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zalvoria {
class Engine;
}

namespace Zalvoria::Tool {

class FormatInput;

// One format request at a time into a reused buffer, with the reason in words when
// it fails.
class FormatRequest {
public:
    // More than any output adds to the data: a prefix and a suffix, and for each of the
    // at most 134 AIs its texts, brackets or tags and the FNC1 text.
    static constexpr int32_t kRoomBeyondData = 1 << 15;

    // `capacity` is what a host would pass as the output capacity, NUL included; 0
    // for room for any output.
    FormatRequest(Engine& engine, int32_t capacity);

    // What the reader would transmit for the element string, behind the AIM
    // identifier `aimId` ("]C1"; empty for none); false when the request failed.
    bool format(std::string_view data, const std::string& aimId, std::string_view& output);
    // Why the last request, for that input, failed; positions as it was typed.
    std::string whyFailed(const FormatInput& input);

private:
    int32_t call(std::string_view data, int32_t capacity);

    Engine& mEngine;
    int32_t mCapacity;
    // The identifier of the last request, which its failure's words ask again with.
    std::string mAimId;
    std::vector<char> mBuffer;
};

} // namespace Zalvoria::Tool
