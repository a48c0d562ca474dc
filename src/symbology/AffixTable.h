#pragma once

#include "interface/Limits.h"
#include "interface/SettingKinds.h"

#include <cstdint>

namespace Zalvoria::Format {

using Zalvoria::AffixKind;

// The affix that stands for the AIM symbology identifier: the byte 0xFF, then "AIM".
constexpr char kAimMarker[] = "\377AIM";
constexpr int32_t kAimMarkerLength = 4;

// True when the text is exactly the AIM marker.
bool isAimMarker(const char* text);

// The prefix and the suffix kept for each symbology code. An affix holds up to
// kUserTextMaxLength bytes of any value; it is stored with its length, and read back
// as a NUL-terminated text, so bytes after a NUL it holds are neither saved nor output.
class AffixTable {
public:
    static constexpr int32_t kCapacity = 5;
    // Room for the longest affix and a NUL.
    static constexpr int32_t kAffixStorage = kUserTextMaxLength + 1;

    // An affix as it is stored: its bytes (with a NUL after them), how many, the length
    // of its text, up to the first NUL among them, and whether that text is the AIM
    // marker.
    struct Affix {
        char bytes[kAffixStorage];
        int32_t length;
        int32_t textLength;
        bool aimMarker;
    };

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
    // The affix of `code`; null when no entry has the code. It stays where it is for
    // the table's lifetime.
    const Affix* find(AffixKind kind, int32_t code) const;

    int32_t count() const { return mCount; }
    int32_t codeAt(int32_t index) const { return mCodes[index]; }

    // Whether both tables hold the same codes with the same affixes read as texts, up
    // to a NUL they may hold: what the settings file keeps of them.
    bool sameTextAs(const AffixTable& other) const;

private:
    // The index of the entry with `code`; -1 for none.
    int32_t indexOf(int32_t code) const;
    Affix* affixesOf(AffixKind kind) { return mAffixes[static_cast<int32_t>(kind)]; }
    const Affix* affixesOf(AffixKind kind) const { return mAffixes[static_cast<int32_t>(kind)]; }
    static void store(Affix& affix, const char* bytes, int32_t length);

    int32_t mCount = 0;
    Affix mAffixes[2][kCapacity] = {}; // prefixes, then suffixes
    int32_t mCodes[kCapacity] = {};
};

} // namespace Zalvoria::Format
