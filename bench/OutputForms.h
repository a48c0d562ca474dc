#pragma once

#include "Corpus.h"

#include <vector>

namespace Zalvoria::Bench {

// A GS1 output form as a host sets it, by command line, and the corpus entries it
// applies to.
struct OutputForm {
    const char* name;
    // Every GS1 value command the forms differ in.
    const char* commands;
    // The AIs an entry needs for the form to be written: 01 for the GTIN forms, 8200
    // and 01 for the URL.
    std::vector<const char*> needs;

    std::vector<CorpusEntry> entries() const;
};

// Every style, the GTIN-14, GTIN-13 and URL forms; "parentheses" is the
// human-readable form, with nothing for FNC1.
const std::vector<OutputForm>& outputForms();
const OutputForm& outputForm(const char* name);

// Sets the GS1 prefix to 0x02 'A' and the suffix to CR LF, as a host frames its
// scans; kUnframingCommands empties them again.
constexpr const char* kFramingCommands
    = "PREBK2;K475331K;MNUSAV;K0241K;MNUSAV;SUFBK2;K475331K;MNUSAV;K0D0AK;MNUSAV";
constexpr const char* kUnframingCommands = "PRECA2;SUFCA2";

} // namespace Zalvoria::Bench
