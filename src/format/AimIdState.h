#pragma once

#include "menu/AffixTable.h"
#include "util/Result.h"

#include <cstdint>
#include <cstring>

namespace Zalvoria::Format {

// True when the text is exactly the AIM marker: the byte 0xFF, then "AIM".
bool isAimMarker(const char* text);

// The AIM symbology identifier the host set, and where the affix step of the last
// format request put it into the output. An affix that is the AIM marker stands for
// the identifier.
class AimIdState {
public:
    static constexpr int32_t kIdCapacity = 4;
    // The marker: the byte 0xFF, then "AIM".
    static constexpr int32_t kAimMarkerLength = 4;

    // No identifier, nothing inserted.
    void reset();

    // The identifier becomes "]" and the low bytes of the two characters.
    void setAimId(int32_t c1, int32_t c2);
    const char* aimId() const { return mAimId; }

    // What a new request starts from: no identifier in the output.
    void forgetInsertion()
    {
        mAimPosition = 0;
        mAimInserted = false;
    }

    // Appends the GS1 symbology's prefix or suffix to the text in `output`, with the
    // AIM marker replaced by the identifier; a marker without an identifier leaves no
    // trace. kFailure when it does not fit with its NUL.
    int32_t appendAffix(
        const Menu::AffixTable& affixes, Menu::AffixKind which, char* output, int32_t capacity);
    // The same for a caller that knows the text's `length` and has looked the affix
    // up; returns the new length of the text, or -1. Inline: every format request
    // appends two, most often empty.
    int32_t appendAffixAt(const Menu::AffixTable::View& affix, char* output, int32_t capacity, int32_t length)
    {
        if (!affix.bytes || !output || affix.length >= capacity - length)
            return kNone;
        char* at = output + length;
        if (affix.length > 0)
            std::memcpy(at, affix.bytes, static_cast<size_t>(affix.length));
        at[affix.length] = '\0';
        forgetInsertion();
        // An affix is read as a text: it ends at a NUL it may hold.
        if (affix.textLength != kAimMarkerLength)
            return length + affix.textLength;
        return insertAimId(output, capacity, length);
    }

    // The output holds the GTIN-13 form: the identifier that the last affix step put
    // in becomes that of EAN-13. Nothing else of the output is touched.
    void markGtin13(char* output) const;

    bool aimInserted() const { return mAimInserted; }
    int32_t aimPosition() const { return mAimPosition; }

private:
    // After an affix of the marker's length was appended at `length`: when it is the
    // marker, puts the identifier in its place. The new length of the text, or -1.
    int32_t insertAimId(char* output, int32_t capacity, int32_t length);

    char mAimId[kIdCapacity] = {};
    int32_t mAimPosition = 0;
    bool mAimInserted = false;
};

} // namespace Zalvoria::Format
