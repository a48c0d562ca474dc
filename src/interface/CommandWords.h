#pragma once

#include <cstdint>

// The words of the command lines a reader takes that a front end composes or reads.
namespace Zalvoria {

// What a scanned menu code begins with, and a line given by a host does not.
constexpr char kMenuCodeLeadIn[] = "9900";
constexpr int32_t kMenuCodeLeadInLength = 4;

// A byte entry: "K", two hexadecimal digits per byte, "K"; "MNUSAV" ends the sequence
// and keeps it, "MNUABT" drops it.
constexpr char kEntryLetter = 'K';
constexpr char kSaveWord[] = "MNUSAV";
constexpr char kAbortWord[] = "MNUABT";

// A byte as a byte entry and the settings file write it: two upper-case hexadecimal
// digits, the high half first.
void writeHexByte(uint8_t byte, char* twoDigits);
// The byte that two hexadecimal digits (either case) spell; -1 when they are not two.
int32_t parseHexPair(const char* twoDigits);

} // namespace Zalvoria
