#pragma once

#include "Outcome.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Zalvoria::Tool {

// A menu sheet begins with the line that restores every default. Read out of its
// printed order (a page photographed upside down, say), that line comes after others
// and undoes them: a reader set up so would keep its defaults without a word. The
// number of menu codes before the first restore line among the data of an image's
// symbols, in the order read; 0 when it comes first or not at all.
size_t menuCodesBeforeRestore(const std::vector<std::string>& data);

// Whether the symbols read from `image` may be taken in the order read; the words for
// why none of them is, when a restore line comes after other menu codes.
Outcome inSheetOrder(const std::string& image, const std::vector<std::string>& data);

} // namespace Zalvoria::Tool
