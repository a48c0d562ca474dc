#pragma once

#include "symbology/AffixTable.h"
#include "util/OutputText.h"

#include <cstdint>

namespace Zalvoria::Format {

// The AIM symbology identifier the host set, and where the affix step of the last
// format request put it into the output. An affix that is the AIM marker stands for
// the identifier.
class AimIdState {
public:
    static constexpr int32_t kIdCapacity = 4;

    // No identifier, nothing inserted.
    void reset();

    // The identifier becomes "]" and the low bytes of the two characters.
    void setAimId(int32_t c1, int32_t c2);
    // The identifier a decoder gives, such as "]Q1"; anything else is none.
    void useIdentifier(const char* identifier);
    const char* aimId() const { return mAimId; }

    // What a new request starts from: no identifier in the output.
    void forgetInsertion()
    {
        mAimPosition = 0;
        mAimInserted = false;
    }

    // Appends an affix to the text, read as a text (it ends at a NUL it may hold), with
    // the AIM marker replaced by the identifier; a marker without an identifier leaves
    // no trace. An absent affix fails the text.
    void appendAffix(const AffixTable::Affix* affix, OutputText& out)
    {
        forgetInsertion();
        // Most affixes are empty.
        if (!affix || affix->length > 0)
            appendGivenAffix(affix, out);
    }

    // The output holds the GTIN-13 form: the identifier that the last affix step put
    // in becomes that of EAN-13. Nothing else of the output is touched.
    void markGtin13(char* output) const;

    bool aimInserted() const { return mAimInserted; }
    int32_t aimPosition() const { return mAimPosition; }

private:
    void appendGivenAffix(const AffixTable::Affix* affix, OutputText& out);

    char mAimId[kIdCapacity] = {};
    int32_t mAimPosition = 0;
    bool mAimInserted = false;
};

} // namespace Zalvoria::Format
