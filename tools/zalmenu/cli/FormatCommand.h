#pragma once

#include "RecordSeparator.h"
#include "SharedOptions.h"

#include "FormatInput.h"

#include <cstdint>
#include <string_view>

namespace Zalvoria::Tool {

// zalmenu format: what the reader would transmit for each piece of GS1 data, from
// the arguments or, in batch, from the lines of standard input.
class FormatCommand final : public Subcommand {
public:
    explicit FormatCommand(CLI::App& tool);
    ExitCode run(Console& console) override;

private:
    // What stands on standard output for a record whose request failed.
    enum class OnError { Skip, Empty, Mark };

    void formatStandardInput(Session& session, Console& console);
    // Where a record comes from, named only in messages: "data 2", "standard input line 7".
    struct Origin {
        const char* source;
        size_t number;
        std::string words() const { return source + std::to_string(number); }
    };

    // Formats and writes one record; false when its request failed.
    bool formatRecord(Session& session, Console& console, std::string_view typed, const Origin& origin);
    void writeRecord(Console& console, std::string_view output);

    SetupOptions mSetup;
    std::vector<std::string> mLines;
    std::string mAim;
    std::string mGroupSeparator = "^";
    bool mRaw = false;
    RecordSeparator mRecordSeparator;
    int32_t mCapacity = 0;
    std::string mOnErrorName = "skip";
    OnError mOnError = OnError::Skip;
    bool mKeepEmpty = false;
    std::vector<std::string> mData;

    FormatInput mInput;
    std::string mShown; // the readable output, reused from one record to the next
    bool mAllFormatted = true;
};

} // namespace Zalvoria::Tool
