#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zalvoria {
class SettingsView;
}

namespace Zalvoria::Tool {

// GS1 data as a person pastes it, made the element string a reader decodes: an
// element string as it is; the bracketed form "(01)04912345678904(10)ABC123", with a
// GS after each element that GS1 ends with FNC1 when another follows; either led by
// an AIM symbology identifier such as "]C1", which is taken off. A stand-in
// character (such as '^') is GS.
class FormatInput {
public:
    // Reads what was typed; false with why() set when the bracketed form is broken.
    // The settings tell which AIs have fields that FNC1 must end.
    bool read(std::string_view typed, char standIn, const SettingsView& settings);

    std::string_view typed() const { return mTyped; }
    std::string_view elementString() const { return mElements; }
    // The AIM identifier the data began with, without its "]"; empty for none.
    std::string_view aimId() const { return mAimId; }
    // Where a position of the element string lies in the typed data: an AI that the
    // bracketed form wrote at its '('.
    int32_t typedPosition(int32_t position) const;
    const std::string& why() const { return mWhy; }

private:
    bool readBracketed(std::string_view typed, size_t start, char standIn, const SettingsView& settings);
    // Appends the data of one element from `from`, up to the '(' of the next AI;
    // where it stopped.
    size_t appendField(std::string_view typed, size_t from, char standIn);
    bool fail(std::string why);

    std::string_view mTyped;
    std::string mElements;
    std::string mAimId;
    int32_t mOffset = 0;
    // For the bracketed form: where each AI begins in the element string and in the
    // typed data.
    std::vector<std::pair<int32_t, int32_t>> mStarts;
    std::string mWhy;
};

} // namespace Zalvoria::Tool
