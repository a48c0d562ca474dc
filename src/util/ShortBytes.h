#pragma once

#include <cstdint>
#include <cstring>

// Scanning and copying the few dozen bytes of a GS1 field without a library call:
// a call and its dispatch cost more than the work for such short runs. Words are
// read and written with memcpy, so alignment does not matter, and never beyond the
// run: a run's last word overlaps the one before it instead.
namespace Zalvoria::ShortBytes {

namespace Detail {

constexpr uint64_t kOnes = 0x0101010101010101u;
constexpr uint64_t kHighs = kOnes << 7;

inline uint64_t Load8(const char* bytes)
{
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

inline uint32_t Load4(const char* bytes)
{
    uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// A mask with the high bit set in every zero byte of the word, and maybe in bytes
// above one; the lowest set bit always marks the first zero byte.
template <typename Word> Word ZeroBytes(Word word)
{
    constexpr Word ones = static_cast<Word>(kOnes);
    constexpr Word highs = static_cast<Word>(kHighs);
    return (word - ones) & ~word & highs;
}

// The mask of the bytes of the word that are `a` or `b`, given as words of that byte
// repeated.
template <typename Word> Word EitherBytes(Word word, Word a, Word b)
{
    return ZeroBytes(static_cast<Word>(word ^ a)) | ZeroBytes(static_cast<Word>(word ^ b));
}

inline int32_t ScanBytes(const char* text, int32_t from, int32_t length, char a, char b)
{
    for (int32_t i = from; i < length; ++i) {
        if (text[i] == a || text[i] == b)
            return i;
    }
    return length;
}

// The first byte a non-zero mask of the word at `at` marks.
template <typename Word>
int32_t FirstMarked(Word mask, const char* text, int32_t at, int32_t length, char a, char b)
{
#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    (void)text;
    (void)length;
    (void)a;
    (void)b;
    // The first byte in memory is the lowest of a little-endian word.
    return at + __builtin_ctzll(mask) / 8;
#else
    (void)mask;
    return ScanBytes(text, at, length, a, b);
#endif
}

} // namespace Detail

// The index of the first of the `length` bytes at `text` that is `a` or `b`, or
// `length` when none is.
inline int32_t FindEither(const char* text, int32_t length, char a, char b)
{
    using namespace Detail;
    if (length < 4)
        return ScanBytes(text, 0, length, a, b);
    if (length < 8) {
        const uint32_t a4 = static_cast<uint32_t>(kOnes) * static_cast<uint8_t>(a);
        const uint32_t b4 = static_cast<uint32_t>(kOnes) * static_cast<uint8_t>(b);
        if (const uint32_t mask = EitherBytes(Load4(text), a4, b4))
            return FirstMarked(mask, text, 0, length, a, b);
        // The last word overlaps the first, whose bytes hold neither.
        const uint32_t mask = EitherBytes(Load4(text + length - 4), a4, b4);
        return mask ? FirstMarked(mask, text, length - 4, length, a, b) : length;
    }
    const uint64_t a8 = kOnes * static_cast<uint8_t>(a);
    const uint64_t b8 = kOnes * static_cast<uint8_t>(b);
    int32_t at = 0;
    for (; at + 8 <= length; at += 8) {
        if (const uint64_t mask = EitherBytes(Load8(text + at), a8, b8))
            return FirstMarked(mask, text, at, length, a, b);
    }
    if (at == length)
        return length;
    // The last word overlaps bytes already found to hold neither.
    const uint64_t mask = EitherBytes(Load8(text + length - 8), a8, b8);
    return mask ? FirstMarked(mask, text, length - 8, length, a, b) : length;
}

// Copies exactly `count` bytes (the areas do not overlap).
inline void Copy(char* destination, const char* source, int32_t count)
{
    if (count >= 8) {
        int32_t at = 0;
        for (; at + 8 <= count; at += 8)
            std::memcpy(destination + at, source + at, 8);
        if (at < count)
            std::memcpy(destination + count - 8, source + count - 8, 8);
    } else if (count >= 4) {
        std::memcpy(destination, source, 4);
        std::memcpy(destination + count - 4, source + count - 4, 4);
    } else {
        for (int32_t i = 0; i < count; ++i)
            destination[i] = source[i];
    }
}

} // namespace Zalvoria::ShortBytes
