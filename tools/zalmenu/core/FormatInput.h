#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zalvoria {
class SettingsView;
}

namespace Zalvoria::Tool {

// GS1 data as a person pastes it, made the element string a reader decodes: an
// element string as it is; the bracketed form "(01)04912345678904(10)ABC123", with a
// GS after each element that GS1 ends with FNC1 when another follows; either led by
// an AIM symbology identifier such as "]C1", which is taken off. The data is in the
// tool's notation ("<GS>"), and a stand-in character (such as '^') is GS too, so
// what format shows reads back as the same data.
class FormatInput {
public:
    // What the data is: text a person typed, in the tool's notation; or the bytes a
    // decoder gave, which stand for themselves.
    enum class Source { Typed, Decoded };

    // Reads the data; false with why() set when the notation or the bracketed form is
    // broken. The settings tell which AIs have fields that FNC1 must end.
    bool read(
        std::string_view typed, char standIn, const SettingsView& settings, Source source = Source::Typed);

    std::string_view typed() const { return mTyped; }
    std::string_view elementString() const { return mElements; }
    // The AIM identifier the data began with, without its "]"; empty for none.
    std::string_view aimId() const { return mAimId; }
    // Where a position of the element string lies in the typed data: an AI that the
    // bracketed form wrote at its '('.
    int32_t typedPosition(int32_t position) const;
    const std::string& why() const { return mWhy; }

private:
    bool readBracketed(size_t start, const SettingsView& settings);
    // Appends the data of one element from `from`, up to the '(' of the next AI (all
    // that is left, when `bracketed` is false); where it stopped, or npos with why()
    // set.
    size_t appendField(size_t from, bool bracketed);
    void append(std::string_view bytes, size_t typedAt);
    bool fail(std::string why);

    std::string_view mTyped;
    char mStandIn = 0;
    Source mSource = Source::Typed;
    std::string mElements;
    std::string mAimId;
    // Where each byte of the element string was typed.
    std::vector<int32_t> mTypedAt;
    std::string mWhy;
};

} // namespace Zalvoria::Tool
