#pragma once

#include "Corpus.h"

#include "gs1/Gs1FormatSettings.h"

#include <cstdint>
#include <vector>

namespace Zalvoria::Bench {

// A set of GS1 output settings and the corpus entries it applies to.
struct OutputForm {
    const char* name;
    int32_t style;
    int32_t fnc1Mode;
    int32_t gtinMode;
    int32_t urlMode;
    bool checkDigit;
    // The AIs an entry needs for the form to be written: 01 for the GTIN forms, 8200
    // and 01 for the URL.
    std::vector<const char*> needs;

    std::vector<CorpusEntry> entries() const;
};

// Every style, the GTIN-14, GTIN-13 and URL forms; "parentheses" is the
// human-readable form, with nothing for FNC1.
const std::vector<OutputForm>& outputForms();
const OutputForm& outputForm(const char* name);

// Sets the form on the settings, every other setting at its default.
void applyForm(Gs1::Gs1FormatSettings& settings, const OutputForm& form);

} // namespace Zalvoria::Bench
