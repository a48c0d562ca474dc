#pragma once

#include "SheetLayout.h"
#include "SheetPage.h"

#include "Outcome.h"

#include <string>
#include <vector>

namespace Zalvoria::Tool {

// A menu sheet with its words: one SVG or PNG image, or PDF pages of A4.
class SheetDocument {
public:
    SheetDocument(const SheetHeading& heading, const std::vector<SheetEntry>& entries);

    std::string svg() const;
    Outcome png(std::string& bytes) const;
    Outcome pdf(std::string& bytes) const;
    // Writes the sheet, whole or not at all, as SVG, PNG or PDF by the name's ending.
    Outcome write(const std::string& path) const;

private:
    const SheetHeading& mHeading;
    const std::vector<SheetEntry>& mEntries;
};

} // namespace Zalvoria::Tool
