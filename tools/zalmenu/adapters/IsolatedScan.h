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

// Loads and searches one image with zxing-cpp, of every symbology or only the families
// given, in a process of its own, so that nothing a decoder does or an image asks for
// can end or stall the tool: the process may take the memory of
// ImageDecoding::kBudgetMegabytes and `seconds` of time, and is stopped past them. The
// tool goes on with the next image whatever became of this one.
class IsolatedScan {
public:
    static constexpr int kDefaultSeconds = 30;
    // Where a process cannot be forked (Windows), the tool starts itself again as the
    // image's worker with this first argument, the families joined by commas (or "all")
    // and the image's path, and the worker writes its answer on standard output.
    static constexpr char kWorkerFlag[] = "--image-worker";

    IsolatedScan(std::vector<Symbology> only, int seconds);

    ImageScan scan(const std::string& path);

    // The worker's side: the arguments after kWorkerFlag; the process's exit code.
    static int serveWorker(const std::vector<std::string>& arguments);

private:
    std::vector<Symbology> mOnly;
    int mSeconds;
};

} // namespace Zalvoria::Tool
