#pragma once

#include "Arguments.h"

#include <cstdint>

namespace Zalvoria::Tool {

class FormatRequest;

// zalmenu format: what the reader would transmit for each piece of GS1 data, from
// the arguments or, in batch, from the lines of standard input.
class FormatCommand final : public Subcommand {
public:
    explicit FormatCommand(CLI::App& tool);
    ExitCode run() override;

private:
    // Formats and prints one piece of data; false when the request failed.
    bool formatOne(FormatRequest& request, const std::string& data, const std::string& where);
    bool formatStandardInput(FormatRequest& request);

    std::string mSettings;
    std::vector<std::string> mLines;
    std::string mAim;
    std::string mGroupSeparator = "^";
    bool mRaw = false;
    int32_t mCapacity = 0;
    bool mTrace = false;
    std::vector<std::string> mData;
    std::string mShown; // the readable output, reused from one piece to the next
};

} // namespace Zalvoria::Tool
