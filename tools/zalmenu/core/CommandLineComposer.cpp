#include "CommandLineComposer.h"

#include "CommandWords.h"

namespace Zalvoria::Tool {

namespace {

constexpr const char* kSave = kSaveWord;

} // namespace

std::string CommandLineComposer::byteEntry(std::string_view bytes)
{
    std::string entry(1, kEntryLetter);
    for (const char byte : bytes) {
        char hex[2];
        writeHexByte(static_cast<uint8_t>(byte), hex);
        entry.append(hex, 2);
    }
    entry += kEntryLetter;
    return entry;
}

std::string CommandLineComposer::withSequences(
    std::string_view command, std::initializer_list<std::string_view> sequences)
{
    std::string line(command);
    for (const std::string_view sequence : sequences) {
        // An empty sequence needs no entry: MNUSAV alone saves it.
        if (!sequence.empty())
            line += ';' + byteEntry(sequence);
        line += ';';
        line += kSave;
    }
    return line;
}

} // namespace Zalvoria::Tool
