#include "util/StringUtil.h"

#include "interface/Result.h"

#include <cstring>

namespace Zalvoria::StringUtil {

namespace {

// True when `text` holds at least `count` characters before its NUL; reads no further.
bool HasAtLeast(const char* text, int32_t count)
{
    return std::memchr(text, '\0', static_cast<size_t>(count)) == nullptr;
}

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

int32_t DigitsOf(uint64_t magnitude)
{
    int32_t digits = 1;
    for (; magnitude >= 10; magnitude /= 10)
        ++digits;
    return digits;
}

} // namespace

int32_t Copy(const char* source, int32_t count, char* destination, int32_t capacity)
{
    if (!source || !destination || count < 0 || count >= capacity || !HasAtLeast(source, count))
        return kFailure;
    std::memcpy(destination, source, static_cast<size_t>(count));
    destination[count] = '\0';
    return kSuccess;
}

int32_t CopyAll(const char* source, char* destination, int32_t capacity)
{
    if (!source)
        return kFailure;
    return Copy(source, Length(source), destination, capacity);
}

int32_t Append(const char* text, char* destination, int32_t capacity)
{
    if (!text || !destination || capacity <= 0)
        return kFailure;
    // A destination without a NUL inside its capacity holds no text to append to.
    const void* end = std::memchr(destination, '\0', static_cast<size_t>(capacity));
    if (!end)
        return kFailure;
    const auto used = static_cast<int32_t>(static_cast<const char*>(end) - destination);
    const int32_t added = Length(text);
    if (static_cast<int64_t>(used) + added >= capacity)
        return kFailure;
    std::memcpy(destination + used, text, static_cast<size_t>(added) + 1);
    return kSuccess;
}

bool StartsWith(const char* text, const char* start, int32_t count)
{
    if (!text || !start || count <= 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        if (text[i] == '\0' || start[i] == '\0' || text[i] != start[i])
            return false;
    }
    return true;
}

int32_t Length(const char* text)
{
    return text ? static_cast<int32_t>(std::strlen(text)) : 0;
}

int32_t Move(int32_t count, void* destination, const void* source, int32_t capacity)
{
    if (count < 0 || count > capacity || (count > 0 && (!destination || !source)))
        return kFailure;
    if (count > 0)
        std::memmove(destination, source, static_cast<size_t>(count));
    return kSuccess;
}

uint64_t ParseDecimal(const char* chars, int32_t count)
{
    if (!chars || count <= 0)
        return 0;
    uint64_t value = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (!IsDecimalDigit(chars[i]))
            return 0;
        value = value * 10 + static_cast<uint64_t>(chars[i] - '0');
    }
    return value;
}

int32_t DecimalDigits(int64_t value)
{
    // The magnitude of the most negative value does not fit in int64_t.
    return DigitsOf(value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value));
}

int32_t FormatDecimal(char* destination, int32_t capacity, uint64_t value)
{
    const int32_t digits = DigitsOf(value);
    if (!destination || capacity <= digits)
        return 0;
    destination[digits] = '\0';
    for (int32_t i = digits - 1; i >= 0; --i) {
        destination[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return digits;
}

int32_t HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return kNone;
}

int32_t ParseHex(const char* chars, int32_t count)
{
    if (!chars || count <= 0)
        return 0;
    uint32_t value = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t digit = HexDigit(chars[i]);
        if (digit < 0)
            return kNone;
        value = (value << 4) | static_cast<uint32_t>(digit);
    }
    return static_cast<int32_t>(value);
}

void WriteHexByte(uint8_t byte, char* twoDigits)
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    twoDigits[0] = kDigits[byte >> 4];
    twoDigits[1] = kDigits[byte & 0x0F];
}

int32_t EncodeHex(const char* bytes, int32_t length, char* digits, int32_t capacity)
{
    if (!digits || length < 0 || (length > 0 && !bytes) || static_cast<int64_t>(length) * 2 >= capacity)
        return kFailure;
    for (int32_t i = 0; i < length; ++i)
        WriteHexByte(static_cast<uint8_t>(bytes[i]), digits + 2 * i);
    digits[2 * length] = '\0';
    return kSuccess;
}

int32_t DecodeHex(const char* digits, char* bytes, int32_t capacity)
{
    if (!digits || !bytes)
        return 0;
    int32_t count = 0;
    for (const char* pair = digits; pair[0] != '\0' && pair[1] != '\0' && count < capacity; pair += 2) {
        // ParseHex gives -1 for a pair that is not hexadecimal: its low byte is 0xFF.
        bytes[count++] = static_cast<char>(ParseHex(pair, 2) & 0xFF);
    }
    return count;
}

} // namespace Zalvoria::StringUtil
