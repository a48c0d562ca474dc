#pragma once

#include <cstdint>

// Bounded text and number helpers on caller-owned buffers. A capacity counts the
// NUL; a copy or append that would not fit fails and leaves the destination as it
// was. Every function accepts absent (null) texts. Results are kSuccess/kFailure
// unless a function returns a value.
namespace Zalvoria::StringUtil {

// Copies exactly the first `count` characters of `source` and a NUL.
int32_t Copy(const char* source, int32_t count, char* destination, int32_t capacity);

// Copy of the whole source; an absent source fails.
int32_t CopyAll(const char* source, char* destination, int32_t capacity);

// Appends `text` after the text already in `destination`.
int32_t Append(const char* text, char* destination, int32_t capacity);

// True when both texts have at least `count` (> 0) characters and those are equal.
bool StartsWith(const char* text, const char* start, int32_t count);

// The length of a text; 0 for an absent one.
int32_t Length(const char* text);

// Copies `count` bytes, NULs included, so that overlapping areas come out right.
int32_t Move(int32_t count, void* destination, const void* source, int32_t capacity);

// The number the first `count` characters spell in decimal, modulo 2^64; 0 when
// `count` is not positive or any of them is not a decimal digit.
uint64_t ParseDecimal(const char* chars, int32_t count);

// Decimal digits of the value's magnitude; 1 for 0.
int32_t DecimalDigits(int64_t value);

// Writes `value` in decimal and a NUL; returns the digit count, or 0 (writing
// nothing) when the capacity is not greater than that count.
int32_t FormatDecimal(char* destination, int32_t capacity, uint64_t value);

// 0 to 15 for a hexadecimal digit of either case; -1 for anything else.
int32_t HexDigit(char c);

// The value of the first `count` hexadecimal digits, keeping the low 32 bits;
// -1 at the first character that is not one; 0 when `count` is not positive.
int32_t ParseHex(const char* chars, int32_t count);

// Writes `byte` as two upper-case hexadecimal digits, high half first (no NUL).
void WriteHexByte(uint8_t byte, char* twoDigits);

// Writes `length` bytes as hexadecimal digits, two per byte, and a NUL; fails,
// writing nothing, when they do not fit.
int32_t EncodeHex(const char* bytes, int32_t length, char* digits, int32_t capacity);

// Reads one byte per pair of digits of the text `digits`, at most `capacity` bytes; a
// pair that is not two hexadecimal digits gives 0xFF, an odd last digit is ignored.
// Returns the number of bytes.
int32_t DecodeHex(const char* digits, char* bytes, int32_t capacity);

} // namespace Zalvoria::StringUtil
