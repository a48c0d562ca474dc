#pragma once

#include <cstdint>

namespace Zalvoria::Format {

// The three-letter symbology names a user writes in affix commands ("GS1", "QRC"),
// and the codes under which the affixes of those symbologies are kept.
class ZalId final {
public:
    static constexpr int32_t kCapacity = 10;
    static constexpr int32_t kGs1 = 6;
    // The code of a name the table does not know.
    static constexpr int32_t kUnknown = 7;

    ZalId();

    // The code of the name spelt by exactly the first `length` characters of `name`
    // (which need not end there), compared case by case; kUnknown for none.
    int32_t symbologyCode(const char* name, int32_t length) const;
    // The name of `code`; null when the table does not hold it.
    const char* symbologyName(int32_t code) const;

    int32_t count() const { return mCount; }
    int32_t codeAt(int32_t index) const { return mCodes[index]; }

private:
    // Adds an entry while there is room and no entry carries the code yet.
    void addEntry(const char* name, int32_t code);

    int32_t mCount = 0;
    const char* mNames[kCapacity] = {};
    int32_t mCodes[kCapacity] = {};
};

} // namespace Zalvoria::Format
