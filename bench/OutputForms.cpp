/*
 * Keeps the table of output forms and picks the corpus entries each one applies to. All the
 * command lines set the same five GS1 values, so changing from one form to another leaves none of
 * them behind.
 */
#include "OutputForms.h"

#include <cstdlib>
#include <cstring>

namespace Zalvoria::Bench {

std::vector<CorpusEntry> OutputForm::entries() const
{
    std::vector<CorpusEntry> selected;
    for (const CorpusEntry& entry : corpus()) {
        // A form without needs keeps all entries. With several needs an entry must hold every one,
        // so "url" takes only those with both 8200 and 01.
        bool all = true;
        for (const char* ai : needs)
            all = all && entry.holdsAi(ai);
        if (all)
            selected.push_back(entry);
    }
    return selected;
}

const std::vector<OutputForm>& outputForms()
{
    // clang-format off
    static const std::vector<OutputForm> forms = {
        {"digits",      "GS1AIENA1;GS1FNCENA1;GS1GTINENA0;GS1GTINCKD0;GS1URLENA0", {}},
        {"parentheses", "GS1AIENA2;GS1FNCENA0;GS1GTINENA0;GS1GTINCKD0;GS1URLENA0", {}},
        {"xml",         "GS1AIENA3;GS1FNCENA1;GS1GTINENA0;GS1GTINCKD0;GS1URLENA0", {}},
        {"data",        "GS1AIENA0;GS1FNCENA1;GS1GTINENA0;GS1GTINCKD0;GS1URLENA0", {}},
        {"gtin14",      "GS1AIENA1;GS1FNCENA1;GS1GTINENA2;GS1GTINCKD1;GS1URLENA0", {"01"}},
        {"gtin13",      "GS1AIENA1;GS1FNCENA1;GS1GTINENA1;GS1GTINCKD1;GS1URLENA0", {"01"}},
        {"url",         "GS1AIENA1;GS1FNCENA1;GS1GTINENA0;GS1GTINCKD0;GS1URLENA2", {"8200", "01"}},
    };
    // clang-format on
    return forms;
}

const OutputForm& outputForm(const char* name)
{
    for (const OutputForm& form : outputForms()) {
        if (std::strcmp(form.name, name) == 0)
            return form;
    }
    // There is no form to refer to, so an unknown name ends the process.
    std::abort();
}

} // namespace Zalvoria::Bench
