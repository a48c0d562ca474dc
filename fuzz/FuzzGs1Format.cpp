// GS1 data from outside, given to the format request of a library of its own. The
// first bytes of the input choose the settings and the capacity of the output buffer,
// the rest is the data:
//   byte 0  formatting on (bit 0), AI style (bits 1-2), header on first (3), trailer
//           on last (4), full dates (5), order only (6), decimal points (7)
//   byte 1  FNC1 mode (% 3), GTIN form (/ 3 % 3), check digit (/ 9 % 2), URL form
//           (/ 18 % 3)
//   byte 2  texts, one bit each: common header, separator, trailer, FNC1 text, AI 01's
//           own header, the order lists "10,01" and "3103,21", AI 3103's own trailer
//   byte 3, 4  the capacity, little-endian, % 1024, less 1 (so -1 to 1022)
//   byte 5  affixes of the GS1 symbology, one bit each: prefix 02 41, suffix 0D, the
//           AIM marker as prefix, as suffix, the identifier ]d2 set, a prefix of 30
//           bytes, a QRC prefix (which the request never uses)
// The output buffer is followed by guard bytes that must stay untouched; a result is
// -1 or the length of the text, which ends with a NUL inside the capacity.
#include "FuzzSupport.h"

#include "gs1/Gs1FormatSettings.h"
#include "interface/Library.h"
#include "util/Result.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Zalvoria::Fuzzing::require;
using Zalvoria::Gs1::Gs1FormatSettings;

constexpr size_t kSettingsBytes = 6;
constexpr int32_t kGuardBytes = 32;
constexpr char kUntouched = '\xA5';

void setText(
    int32_t (Gs1FormatSettings::*set)(const char*, int32_t), Gs1FormatSettings& settings, const char* text)
{
    (settings.*set)(text, static_cast<int32_t>(std::strlen(text)));
}

void addOrder(Gs1FormatSettings& settings, const char* first, const char* second)
{
    settings.addOrderAi(first, static_cast<int32_t>(std::strlen(first)));
    settings.addOrderAi(second, static_cast<int32_t>(std::strlen(second)));
}

void applySettings(Gs1FormatSettings& settings, const uint8_t* bytes)
{
    const uint8_t switches = bytes[0];
    settings.mEnabled = (switches & 1) != 0;
    settings.mAiFormat.mStyle = (switches >> 1) & 3;
    settings.mHeaderOnFirst = (switches & 8) != 0;
    settings.mTrailerOnLast = (switches & 16) != 0;
    settings.setFullDate((switches & 32) != 0);
    settings.mOrderOnly = (switches & 64) != 0;
    settings.setDecimalPoint((switches & 128) != 0);

    const int32_t modes = bytes[1];
    settings.mFnc1.mMode = modes % 3;
    settings.mGtinMode = modes / 3 % 3;
    settings.mGtinCheckDigit = modes / 9 % 2 != 0;
    settings.mUrlMode = modes / 18 % 3;

    const uint8_t texts = bytes[2];
    if (texts & 1)
        setText(&Gs1FormatSettings::setCommonHeader, settings, "[");
    if (texts & 2)
        setText(&Gs1FormatSettings::setCommonSeparator, settings, ":");
    if (texts & 4)
        setText(&Gs1FormatSettings::setCommonTrailer, settings, "]");
    if (texts & 8)
        setText(&Gs1FormatSettings::setFnc1Text, settings, "<FNC1>");
    if (texts & 16)
        settings.setAiHeader("01", 2, "(", 1);
    if (texts & 32)
        addOrder(settings, "10", "01");
    if (texts & 64)
        addOrder(settings, "3103", "21");
    if (texts & 128)
        settings.setAiTrailer("3103", 4, "kg", 2);
}

// Byte entries of the affix menu: "PREBK2" or "SUFBK2", the symbology list, the bytes.
std::string affixCommand(const char* command, const char* listHex, const std::string& bytesHex)
{
    return std::string(command) + ";K" + listHex + "K;MNUSAV;K" + bytesHex + "K;MNUSAV";
}

void applyAffixes(Zalvoria::Library& library, uint8_t affixes)
{
    const char* gs1 = "475331";
    const char* aimMarker = "FF41494D";
    std::string line = "PRECA2;SUFCA2";
    if (affixes & 1)
        line += ";" + affixCommand("PREBK2", gs1, "0241");
    if (affixes & 2)
        line += ";" + affixCommand("SUFBK2", gs1, "0D");
    if (affixes & 4)
        line += ";" + affixCommand("PREBK2", gs1, aimMarker);
    if (affixes & 8)
        line += ";" + affixCommand("SUFBK2", gs1, aimMarker);
    if (affixes & 32) {
        std::string thirty;
        for (int i = 0; i < 30; ++i)
            thirty += "41";
        line += ";" + affixCommand("PREBK2", gs1, thirty);
    }
    if (affixes & 64)
        line += ";" + affixCommand("PREBK2", "515243", "51");
    require(library.executeCommand(line.c_str()) == Zalvoria::kSuccess, "the affix commands are taken");
    if (affixes & 16)
        library.setAimId('d', '2');
}

int32_t format(Zalvoria::Library& library, char* output, int32_t capacity, const char* data, int32_t length)
{
    return library.gs1Format(output, capacity, data, length);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size)
{
    if (size < kSettingsBytes)
        return 0;
    static Zalvoria::Fuzzing::SilentTrace trace;
    const auto library = std::make_unique<Zalvoria::Library>(trace);
    // The commands first: the refresh after a command line publishes menu values.
    applyAffixes(*library, input[5]);
    applySettings(library->registry().settings(), input);
    const int32_t capacity = (input[3] | input[4] << 8) % 1024 - 1;
    // The data in a buffer of exactly its size, so that reading past it is caught.
    const std::vector<char> data(input + kSettingsBytes, input + size);
    const auto length = static_cast<int32_t>(data.size());

    std::vector<char> output(static_cast<size_t>(capacity < 0 ? 0 : capacity) + kGuardBytes, kUntouched);
    const int32_t result = format(*library, output.data(), capacity, data.data(), length);

    const size_t room = capacity < 0 ? 0 : static_cast<size_t>(capacity);
    for (size_t i = room; i < output.size(); ++i)
        require(output[i] == kUntouched, "nothing is written past the capacity");
    require(result >= -1, "a result is -1 or a length");
    if (result >= 0) {
        require(result < capacity && output[static_cast<size_t>(result)] == '\0', "the text ends inside");
        require(std::strlen(output.data()) == static_cast<size_t>(result), "the result is the text's length");
        if (!library->registry().settings().mEnabled && input[5] == 0)
            require(std::memcmp(output.data(), data.data(), data.size()) == 0 && result == length,
                "with formatting off and no affixes the data passes unchanged");
    }

    // The definitions hold the last parse; the same request again gives the same text.
    std::vector<char> again(output.size(), kUntouched);
    require(format(*library, again.data(), capacity, data.data(), length) == result, "a request repeats");
    if (result >= 0)
        require(std::memcmp(again.data(), output.data(), room) == 0, "a request repeats its text");
    return 0;
}
