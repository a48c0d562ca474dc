#include "FormatCommand.h"

#include "FormatRequest.h"
#include "InputLines.h"
#include "ReadableBytes.h"
#include "SettingsSession.h"

#include <zalmenu/zalmenu.h>

#include <cstdio>
#include <limits>

namespace Zalvoria::Tool {

namespace {

constexpr size_t kShownDataLength = 40;

CLI::Validator exactLength(size_t length, const std::string& what)
{
    return CLI::Validator(
        [length, what](
            std::string& value) { return value.size() == length ? std::string() : "must be " + what; },
        "", "");
}

std::string shortened(const std::string& data)
{
    const std::string shown = readable(data);
    return shown.size() <= kShownDataLength ? shown : shown.substr(0, kShownDataLength) + "...";
}

} // namespace

FormatCommand::FormatCommand(CLI::App& tool)
    : Subcommand(tool, "format", "Print what the reader would transmit for GS1 data")
{
    addSettingsOption(*mCommand, mSettings);
    addExecOption(*mCommand, mLines);
    mCommand
        ->add_option("--aim", mAim, "AIM identifier characters that replace an AIM marker affix, such as C1")
        ->type_name("XY")
        ->check(exactLength(2, "two characters"));
    mCommand->add_option("--gs", mGroupSeparator, "Character that stands for GS (code 29) in the data")
        ->type_name("CHAR")
        ->capture_default_str()
        ->check(exactLength(1, "one character"));
    mCommand->add_flag("--raw", mRaw, "Write the exact bytes instead of showing control characters readably");
    mCommand
        ->add_option("--capacity", mCapacity,
            "Output buffer a host passes, NUL included (default: room for any output)")
        ->type_name("BYTES")
        ->check(CLI::Range(1, std::numeric_limits<int32_t>::max()).description(""));
    addTraceFlag(*mCommand, mTrace);
    mCommand->add_option(
        "DATA", mData, "GS1 data, such as '0104912345678904'; '-' or none reads lines from standard input");
    setExample(*mCommand, "zalmenu format --exec 'GS1AIENA2' '010491234567890410ABC123^17240100'");
}

ExitCode FormatCommand::run()
{
    SettingsSession session(traceDestination(mTrace));
    if (!mSettings.empty())
        session.load(mSettings);
    session.execute(mLines, "--exec line");
    if (!mAim.empty())
        ZalMenuSetAimId(static_cast<unsigned char>(mAim[0]), static_cast<unsigned char>(mAim[1]));

    FormatRequest request(mCapacity);
    bool allFormatted = true;
    if (mData.empty())
        allFormatted = formatStandardInput(request);
    for (size_t i = 0; i < mData.size(); ++i) {
        const bool formatted = mData[i] == "-"
            ? formatStandardInput(request)
            : formatOne(
                request, withGroupSeparators(mData[i], mGroupSeparator[0]), "data " + std::to_string(i + 1));
        allFormatted = allFormatted && formatted;
    }
    std::fflush(stdout);
    return allFormatted ? ExitCode::Done : ExitCode::Failed;
}

bool FormatCommand::formatStandardInput(FormatRequest& request)
{
    InputLines lines(stdin);
    std::string line;
    bool allFormatted = true;
    for (size_t number = 1; lines.next(line); ++number) {
        const bool formatted = formatOne(request, withGroupSeparators(line, mGroupSeparator[0]),
            "standard input line " + std::to_string(number));
        allFormatted = allFormatted && formatted;
    }
    return allFormatted;
}

bool FormatCommand::formatOne(FormatRequest& request, const std::string& data, const std::string& where)
{
    std::string_view output;
    std::string why;
    if (!request.format(data, output, why)) {
        // Results already printed stay ahead of the message.
        std::fflush(stdout);
        std::fprintf(stderr, "zalmenu: %s '%s': %s\n", where.c_str(), shortened(data).c_str(), why.c_str());
        return false;
    }
    if (!mRaw) {
        mShown.clear();
        appendReadable(output, mShown);
        output = mShown;
    }
    std::fwrite(output.data(), 1, output.size(), stdout);
    std::fputc('\n', stdout);
    return true;
}

} // namespace Zalvoria::Tool
