#include "FormatCommand.h"

#include "InputLines.h"

#include "Gs1DataCheck.h"
#include "Messages.h"
#include "ReadableBytes.h"
#include "Session.h"
#include "SilentSettings.h"
#include "TypedData.h"

#include <iterator>
#include <limits>

namespace Zalvoria::Tool {

namespace {

// What stands on standard output for a record that failed, with --on-error=mark.
constexpr char kFailureMark[] = "<ERROR>";
// The words of --on-error, in the order of FormatCommand::OnError.
constexpr const char* kOnErrorNames[] = {"skip", "empty", "mark"};

CLI::Validator exactLength(size_t length, const std::string& what)
{
    return CLI::Validator(
        [length, what](
            std::string& value) { return value.size() == length ? std::string() : "must be " + what; },
        "", "");
}

} // namespace

FormatCommand::FormatCommand(CLI::App& tool)
    : Subcommand(tool, "format", "Print what the reader would transmit for GS1 data")
    , mSetup(*mCommand)
{
    mSetup.addExecOption(mLines, "Command line to execute first; may be repeated");
    mRecordSeparator.divert(mSetup);
    mCommand
        ->add_option("--aim", mAim,
            "AIM identifier characters that replace an AIM marker affix, such as C1; without it, data that "
            "begins with an identifier such as ]C1 brings its own")
        ->type_name("XY")
        ->check(exactLength(2, "two characters"));
    mCommand->add_option("--gs", mGroupSeparator, "Character that stands for GS (code 29) in the data")
        ->type_name("CHAR")
        ->capture_default_str()
        ->check(exactLength(1, "one character"));
    mCommand->add_flag("--raw", mRaw,
        "Write the exact bytes of each record and nothing else; --separator TEXT (without AIS=) adds TEXT "
        "after each record");
    mCommand
        ->add_option("--capacity", mCapacity,
            "Output buffer a host passes, NUL included (default: room for any output)")
        ->type_name("BYTES")
        ->check(CLI::Range(1, std::numeric_limits<int32_t>::max()).description(""));
    const std::vector<std::string> onErrorNames(std::begin(kOnErrorNames), std::end(kOnErrorNames));
    CLI::Option* onError
        = mCommand
              ->add_option("--on-error", mOnErrorName,
                  "What stands on standard output for a record that fails: skip (nothing), empty (an empty "
                  "record) or mark (<ERROR>); the reason goes to standard error")
              ->type_name("skip|empty|mark")
              ->check(CLI::IsMember(onErrorNames).description(""));
    offerCompletion(onError, {Completion::Kind::Words, onErrorNames});
    mCommand->add_flag("--keep-empty", mKeepEmpty, "Format an empty input line instead of passing it over");
    mCommand
        ->add_option("DATA", mData,
            "GS1 data: an element string such as '010491234567890410ABC123^17240100', the bracketed form "
            "'(01)04912345678904(10)ABC123(17)240100', either led by an AIM identifier such as ]C1; '-' or "
            "none "
            "reads lines from standard input")
        ->type_name("");
    mCommand->footer(
        "Each record is answered as soon as its input line is complete when standard output is a pipe or a\n"
        "terminal. DATA is written in the same notation as a TEXT: <GS> is GS, as the --gs character is.\n"
        + std::string(kTextNotationHelp)
        + "\n\nExample:\n  zalmenu format --suffix GS1='<CR><LF>' '(01)04912345678904(10)ABC123(17)240100'");
}

ExitCode FormatCommand::run(Console& console)
{
    for (size_t i = 0; i < std::size(kOnErrorNames); ++i) {
        if (mOnErrorName == kOnErrorNames[i])
            mOnError = static_cast<OnError>(i);
    }
    Session session(mCapacity);
    const std::vector<SetupStep> steps = mSetup.compose(session);
    mRecordSeparator.read(mRaw);
    mSetup.load(session, console, false);
    mSetup.run(session, console, steps, false);
    if (!mAim.empty())
        session.setFixedAimId(mAim);
    for (const std::string& warning : silentSettings(session.settings()))
        console.warn(warning);

    if (mData.empty())
        formatStandardInput(session, console);
    for (size_t i = 0; i < mData.size(); ++i) {
        if (mData[i] == "-")
            formatStandardInput(session, console);
        else
            formatRecord(session, console, mData[i], {"data ", i + 1});
    }
    return mAllFormatted ? ExitCode::Done : ExitCode::Failed;
}

void FormatCommand::formatStandardInput(Session& session, Console& console)
{
    if (InputLines::fromTerminal())
        console.say(say(Message::ReadingTerminal, {"GS1 data", InputLines::endKeys()}));
    InputLines lines;
    std::string_view line;
    while (lines.next(line)) {
        const Origin origin{"standard input line ", lines.number()};
        if (line.empty() && !mKeepEmpty)
            console.say(say(Message::EmptyLinePassedOver, {origin.words()}));
        else
            formatRecord(session, console, line, origin);
        // Whoever waits for this answer gets it before the tool waits for the next line.
        if (!lines.hasLine())
            console.flushIfLive();
    }
}

bool FormatCommand::formatRecord(
    Session& session, Console& console, std::string_view typed, const Origin& origin)
{
    std::string_view output;
    const Outcome formatted = formatTyped(session, mInput, typed, mGroupSeparator[0], output);
    if (formatted) {
        for (const std::string& warning : checkGs1Data(mInput.elementString(), session.settings()))
            console.warn(origin.words() + ": " + warning);
        writeRecord(console, output);
        return true;
    }
    console.say(say(Message::FailedRecord, {origin.words(), formatted.why(), typedAsShown(typed)}));
    mAllFormatted = false;
    switch (mOnError) {
    case OnError::Skip:
        break;
    case OnError::Empty:
        writeRecord(console, {});
        break;
    case OnError::Mark:
        if (mRaw)
            writeRecord(console, kFailureMark);
        else
            console.writeLine(kFailureMark);
        break;
    }
    return false;
}

void FormatCommand::writeRecord(Console& console, std::string_view output)
{
    if (mRaw) {
        console.write(output);
        console.write(mRecordSeparator.bytes());
        return;
    }
    mShown.clear();
    appendReadable(output, mShown);
    mShown += '\n';
    console.write(mShown);
}

} // namespace Zalvoria::Tool
