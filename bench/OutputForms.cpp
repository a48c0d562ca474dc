#include "OutputForms.h"

#include "gs1/Fnc1Replacement.h"

#include <cstdlib>
#include <cstring>

namespace Zalvoria::Bench {

namespace {

using Settings = Gs1::Gs1FormatSettings;
using Style = Gs1::AiOutputFormat;
using Fnc1 = Gs1::Fnc1Replacement;

} // namespace

std::vector<CorpusEntry> OutputForm::entries() const
{
    std::vector<CorpusEntry> selected;
    for (const CorpusEntry& entry : corpus()) {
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
        {"digits",      Style::kDigits,      Fnc1::kGs,      Settings::kGtinOff, Settings::kUrlOff,        false, {}},
        {"parentheses", Style::kParentheses, Fnc1::kNothing, Settings::kGtinOff, Settings::kUrlOff,        false, {}},
        {"xml",         Style::kXmlElement,  Fnc1::kGs,      Settings::kGtinOff, Settings::kUrlOff,        false, {}},
        {"data",        Style::kDataOnly,    Fnc1::kGs,      Settings::kGtinOff, Settings::kUrlOff,        false, {}},
        {"gtin14",      Style::kDigits,      Fnc1::kGs,      Settings::kGtin14,  Settings::kUrlOff,        true,  {"01"}},
        {"gtin13",      Style::kDigits,      Fnc1::kGs,      Settings::kGtin13,  Settings::kUrlOff,        true,  {"01"}},
        {"url",         Style::kDigits,      Fnc1::kGs,      Settings::kGtinOff, Settings::kUrlBeforeGtin, false, {"8200", "01"}},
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
    std::abort();
}

void applyForm(Settings& settings, const OutputForm& form)
{
    settings.mEnabled = true;
    settings.restoreFormatDefaults();
    settings.setDecimalPoint(false);
    settings.mAiFormat.mStyle = form.style;
    settings.mFnc1.mMode = form.fnc1Mode;
    settings.mGtinMode = form.gtinMode;
    settings.mUrlMode = form.urlMode;
    settings.mGtinCheckDigit = form.checkDigit;
}

} // namespace Zalvoria::Bench
