#pragma once

#include <string>
#include <vector>

namespace Zalvoria::Bench {

// One element string as a reader decodes it, with GS standing for FNC1, and its
// human-readable form with the AIs in parentheses and no FNC1.
struct CorpusEntry {
    const char* name;
    std::string data;
    std::string parentheses;

    bool holdsAi(const char* ai) const
    {
        return parentheses.find(std::string("(") + ai + ")") != std::string::npos;
    }
};

// Element strings of the kinds labels carry: GTINs with lot, expiry and serial, SSCCs,
// measures with their decimal indicator, 8200 URLs, and strings of 5 to 10 AIs.
const std::vector<CorpusEntry>& corpus();

} // namespace Zalvoria::Bench
