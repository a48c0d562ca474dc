#pragma once

#include <cstdint>

namespace Zalvoria::Menu {

enum class AffixKind : int32_t { Prefix = 0, Suffix = 1 };

// The prefix and the suffix kept for each symbology code. An affix holds up to
// kUserTextMaxLength bytes of any value; it is stored with its length, and
// read back (copyPrefix, copySuffix) as a NUL-terminated text.
class AffixTable {
public:
    static constexpr int32_t kCapacity = 5;
    // Room for the longest affix and a NUL.
    static constexpr int32_t kAffixStorage = 32;

    // Adds an entry with empty affixes while there is room and the code is new.
    void addCode(int32_t code);

    // The affix of `code` becomes the first `length` bytes, cut to the affix limit;
    // kFailure when no entry has the code.
    int32_t set(AffixKind kind, int32_t code, const char* bytes, int32_t length);
    void setAll(AffixKind kind, const char* bytes, int32_t length);
    int32_t clear(AffixKind kind, int32_t code);
    void clearAll(AffixKind kind);
    // Copies the affix of `code` and a NUL; kFailure when no entry has the code or
    // the affix does not fit with its NUL, leaving the buffer as it was.
    int32_t copy(AffixKind kind, int32_t code, char* buffer, int32_t capacity) const;

    int32_t setPrefix(int32_t code, const char* bytes, int32_t length)
    {
        return set(AffixKind::Prefix, code, bytes, length);
    }
    int32_t setSuffix(int32_t code, const char* bytes, int32_t length)
    {
        return set(AffixKind::Suffix, code, bytes, length);
    }
    void setAllPrefixes(const char* bytes, int32_t length) { setAll(AffixKind::Prefix, bytes, length); }
    void setAllSuffixes(const char* bytes, int32_t length) { setAll(AffixKind::Suffix, bytes, length); }
    int32_t clearPrefix(int32_t code) { return clear(AffixKind::Prefix, code); }
    int32_t clearSuffix(int32_t code) { return clear(AffixKind::Suffix, code); }
    void clearAllPrefixes() { clearAll(AffixKind::Prefix); }
    void clearAllSuffixes() { clearAll(AffixKind::Suffix); }
    int32_t copyPrefix(int32_t code, char* buffer, int32_t capacity) const
    {
        return copy(AffixKind::Prefix, code, buffer, capacity);
    }
    int32_t copySuffix(int32_t code, char* buffer, int32_t capacity) const
    {
        return copy(AffixKind::Suffix, code, buffer, capacity);
    }

    // An affix as stored: its bytes, how many, and the length of its text.
    struct View {
        const char* bytes = nullptr;
        int32_t length = 0;
        int32_t textLength = 0;
    };
    // The affix of `code`; null bytes when no entry has the code. Inline: every format
    // request looks up two.
    View view(AffixKind kind, int32_t code) const
    {
        const int32_t index = find(code);
        if (index < 0)
            return {};
        const Affix& affix = affixesOf(kind)[index];
        return {affix.bytes, affix.length, affix.textLength};
    }

    int32_t count() const { return mCount; }
    int32_t codeAt(int32_t index) const { return mCodes[index]; }

private:
    struct Affix {
        char bytes[kAffixStorage];
        int32_t length;
        // Up to the first NUL among the bytes, kept so that no request measures it.
        int32_t textLength;
    };

    // The prefixes or the suffixes of every entry.
    Affix* affixesOf(AffixKind kind) { return mAffixes[static_cast<int32_t>(kind)]; }
    const Affix* affixesOf(AffixKind kind) const { return mAffixes[static_cast<int32_t>(kind)]; }
    // The index of the entry with `code`; -1 for none.
    int32_t find(int32_t code) const
    {
        for (int32_t i = 0; i < mCount; ++i) {
            if (mCodes[i] == code)
                return i;
        }
        return -1;
    }
    static void store(Affix& affix, const char* bytes, int32_t length);

    int32_t mCount = 0;
    Affix mAffixes[2][kCapacity] = {}; // prefixes, then suffixes
    int32_t mCodes[kCapacity] = {};
};

} // namespace Zalvoria::Menu
