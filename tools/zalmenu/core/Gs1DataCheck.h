#pragma once

#include "SettingsView.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zalvoria::Tool {

// One element of an element string, as the reader splits it: views into the string.
struct Gs1Element {
    std::string_view ai; // its digits, "01", "3103"
    const char* row; // the AI table's row it belongs to, "01", "310"
    std::string_view field;
    bool predefinedLength;
};

// The elements of an element string up to the first piece the reader would refuse,
// which its own failure names.
std::vector<Gs1Element> splitElements(std::string_view elements, const SettingsView& settings);

// Data the reader passes but GS1's rules forbid, in words, one for each part of a
// field that breaks them: check digits, dates and times that do not exist, a
// character outside the part's set.
std::vector<std::string> checkGs1Data(std::string_view elements, const SettingsView& settings);

// Why no AI starts at `position` when a GS stands there after a field whose length
// GS1 predefines (which nothing ends); empty when that is not the case.
std::string gsAfterPredefinedField(std::string_view elements, int32_t position, const SettingsView& settings);

} // namespace Zalvoria::Tool
