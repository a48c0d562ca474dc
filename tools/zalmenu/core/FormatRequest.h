#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zalvoria::Tool {

// One ZalMenuGs1Format call at a time into a reused buffer, with the reason in words
// when it fails.
class FormatRequest {
public:
    // What a host would pass as the output capacity, NUL included; 0 for room for
    // any output.
    explicit FormatRequest(int32_t capacity);

    // What the reader would transmit for the data; false with `why` set on failure.
    bool format(std::string_view data, std::string_view& output, std::string& why);

private:
    int32_t call(std::string_view data, int32_t capacity);

    int32_t mCapacity;
    std::vector<char> mBuffer;
};

} // namespace Zalvoria::Tool
