#pragma once

#include "BarcodeReader.h"
#include "Outcome.h"

#include <string>
#include <vector>

namespace Zalvoria::Tool {

// What the search of one image gave: its symbols, or why there are none.
struct ImageScan {
    Outcome outcome;
    std::vector<DecodedBarcode> found;
};

// Loads and searches one image in a process of its own, so that nothing a decoder does
// or an image asks for can end or stall the tool: the process may take the memory of
// ImageDecoding::kBudgetMegabytes and `seconds` of time, and is stopped past them. The
// tool goes on with the next image whatever became of this one.
class IsolatedScan {
public:
    static constexpr int kDefaultSeconds = 30;

    IsolatedScan(BarcodeReader& reader, int seconds);

    ImageScan scan(const std::string& path);

private:
    BarcodeReader& mReader;
    int mSeconds;
};

} // namespace Zalvoria::Tool
