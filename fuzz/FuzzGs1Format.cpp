// GS1 data from outside, given to the format request of a library of its own. The
// first bytes of the input choose the settings, which are set by command lines as a
// host sets them, and the capacity of the output buffer; the rest is the data:
//   byte 0  the GS1 menu's ENA (bit 0), AIENA (bits 1-2), AIHDRFENA (3), AITRLLENA
//           (4), DATENA (5), EXLENA (6), DCPENA (7)
//   byte 1  FNCENA (% 3), GTINENA (/ 3 % 3), GTINCKD (/ 9 % 2), URLENA (/ 18 % 3)
//   byte 2  texts, one bit each: common header, separator, trailer, FNC1 text, AI 01's
//           own header, the order lists "10,01" and "3103,21", AI 3103's own trailer
//   byte 3, 4  the capacity, little-endian, % 1024, less 1 (so -1 to 1022)
//   byte 5  affixes of the GS1 symbology, one bit each: prefix 02 41, suffix 0D, the
//           AIM marker as prefix, as suffix, the identifier ]d2 set, a prefix of 30
//           bytes, a QRC prefix (which the request never uses)
// The output buffer is followed by guard bytes that must stay untouched; a result is
// -1 or the length of the text, which ends with a NUL inside the capacity.
#include "FuzzSupport.h"

#include "interface/Library.h"
#include "interface/Result.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Zalvoria::Fuzzing::require;

constexpr size_t kSettingsBytes = 6;
constexpr int32_t kGuardBytes = 32;
constexpr char kUntouched = '\xA5';

// The GS1 menu's value commands, for the values the first two bytes choose.
std::string valueCommands(const uint8_t* bytes)
{
    const uint8_t switches = bytes[0];
    const int32_t modes = bytes[1];
    const auto bit = [&](int shift) { return std::to_string((switches >> shift) & 1); };
    return "GS1ENA" + bit(0) + ";GS1AIENA" + std::to_string((switches >> 1) & 3) + ";GS1AIHDRFENA" + bit(3)
        + ";GS1AITRLLENA" + bit(4) + ";GS1DATENA" + bit(5) + ";GS1EXLENA" + bit(6) + ";GS1DCPENA" + bit(7)
        + ";GS1FNCENA" + std::to_string(modes % 3) + ";GS1GTINENA" + std::to_string(modes / 3 % 3)
        + ";GS1GTINCKD" + std::to_string(modes / 9 % 2) + ";GS1URLENA" + std::to_string(modes / 18 % 3);
}

// The GS1 menu's text commands: a list of AIs (or ALL) and a text, both in hexadecimal.
std::string textCommands(uint8_t texts)
{
    const char* all = "414C4C";
    const auto text = [](const char* command, const char* listHex, const char* textHex) {
        return std::string(";GS1") + command + ";K" + listHex + "K;MNUSAV;K" + textHex + "K;MNUSAV";
    };
    std::string line;
    if (texts & 1)
        line += text("AIHDRBK2", all, "5B"); // [
    if (texts & 2)
        line += text("AISPRBK2", all, "3A"); // :
    if (texts & 4)
        line += text("AITRLBK2", all, "5D"); // ]
    if (texts & 8)
        line += ";GS1FNCBK2;K3C464E43313EK;MNUSAV"; // <FNC1>
    if (texts & 16)
        line += text("AIHDRBK2", "3031", "28"); // AI 01: (
    if (texts & 32)
        line += ";GS1ORDBK2;K31302C3031K;MNUSAV"; // 10,01
    if (texts & 64)
        line += ";GS1ORDBK2;K333130332C3231K;MNUSAV"; // 3103,21
    if (texts & 128)
        line += text("AITRLBK2", "33313033", "6B67"); // AI 3103: kg
    return line;
}

// Byte entries of the affix menu: "PREBK2" or "SUFBK2", the symbology list, the bytes.
std::string affixCommand(const char* command, const char* listHex, const std::string& bytesHex)
{
    return std::string(command) + ";K" + listHex + "K;MNUSAV;K" + bytesHex + "K;MNUSAV";
}

void applySettings(Zalvoria::Library& library, const uint8_t* bytes)
{
    const char* gs1 = "475331";
    const char* aimMarker = "FF41494D";
    const uint8_t affixes = bytes[5];
    std::string line = valueCommands(bytes) + textCommands(bytes[2]);
    if (affixes & 1)
        line += ";" + affixCommand("PREBK2", gs1, "0241");
    if (affixes & 2)
        line += ";" + affixCommand("SUFBK2", gs1, "0D");
    if (affixes & 4)
        line += ";" + affixCommand("PREBK2", gs1, aimMarker);
    if (affixes & 8)
        line += ";" + affixCommand("SUFBK2", gs1, aimMarker);
    if (affixes & 32)
        line += ";" + affixCommand("PREBK2", gs1, std::string(60, '4'));
    if (affixes & 64)
        line += ";" + affixCommand("PREBK2", "515243", "51");
    require(library.executeCommand(line.c_str()) == Zalvoria::kSuccess, "the settings' commands are taken");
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
    applySettings(*library, input);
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
        if ((input[0] & 1) == 0 && input[5] == 0)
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
