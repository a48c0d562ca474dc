#include "RecordSeparator.h"

#include "SharedOptions.h"

#include "Messages.h"
#include "ReadableBytes.h"

namespace Zalvoria::Tool {

namespace {

// A --separator value that sets the separator text of AIs: "ALL=:", "10,21=-".
// Anything else separates records.
bool setsAiSeparator(const std::string& value)
{
    const size_t equals = value.find('=');
    if (equals == std::string::npos || equals == 0)
        return false;
    const std::string list = value.substr(0, equals);
    return list == "ALL" || list.find_first_not_of("0123456789n,") == std::string::npos;
}

} // namespace

void RecordSeparator::divert(SetupOptions& setup)
{
    setup.divert(TextOption::Separator, "with --raw, a TEXT without AIS= is written after each record",
        [this](const std::string& value) {
            if (setsAiSeparator(value))
                return false;
            mWritten.push_back(value);
            return true;
        });
}

void RecordSeparator::read(bool raw)
{
    if (mWritten.empty())
        return;
    const std::string& written = mWritten.back();
    if (!raw)
        throw ToolError(ExitCode::Usage, say(Message::RecordSeparatorNeedsRaw, {written}));
    if (Outcome parsed = parseReadable(written, mBytes); !parsed)
        throw ToolError(ExitCode::Usage, "--separator '" + written + "': " + parsed.why());
}

} // namespace Zalvoria::Tool
