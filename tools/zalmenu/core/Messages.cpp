#include "Messages.h"

#include <cstddef>

namespace Zalvoria::Tool {

namespace {

struct Entry {
    Message message;
    const char* text;
};

// clang-format off
constexpr Entry kMessages[] = {
    {Message::LineEmpty, "the line is empty"},
    {Message::NothingAfterSemicolon, "nothing follows the last ';'"},
    {Message::TwoSemicolons, "two ';' in a row"},
    {Message::DotNotLast, "a '.' ends a line only as its last character"},
    {Message::UnknownCommand, "no menu knows it"},
    {Message::ValueAboveMaximum, "a value above its maximum ({1} takes 0 to {2})"},
    {Message::ValueMissing, "a value is missing ({1} takes 0 to {2})"},
    {Message::MenuWaitsForBytes,
        "its menu is waiting for the bytes of a text: end that entry with MNUSAV or MNUABT first"},
    {Message::EntryOutsideText,
        "a byte entry, but no text command (such as PREBK2 or GS1FNCBK2) is waiting for bytes"},
    {Message::EntryOddDigits, "a byte entry refused: an odd number of hexadecimal digits"},
    {Message::EntryTooLong, "a byte entry refused: the text would be longer than {1} bytes"},
    {Message::ListRefused, "it ended a list or text that was refused: {1}"},
    {Message::AiListRule,
        "an AI list is ALL or AIs such as 01,10 (the order list takes no ALL, a text needs AIs that exist)"},
    {Message::SymbologyListRule, "a symbology list is ALL or names among {1}, such as GS1,QRC"},
    {Message::MenuRefused, "its menu refused it"},
    {Message::TooManyCommands, "more than {1} commands: it and those after it were not executed"},
    {Message::MissingLeadIn, "the line does not begin with 9900"},
    {Message::LineNotExecuted, "the line was not executed"},
    {Message::CommandAtColumn, "'{1}' at column {2}: {3}"},
    {Message::AtColumn, "column {1}: {2}"},

    {Message::LineEndsInEntry,
        "the line ends while {1} waits for its {2}: end the entry with MNUSAV (or drop it with MNUABT); "
        "the next line goes on with it"},
    {Message::TextCut, "the text it ends for {1} is {2} bytes; the reader keeps its first {3}"},
    {Message::EntryNotHex, "'{1}' is not a pair of hexadecimal digits; it is stored as the byte 0xFF"},
    {Message::CommandRepeated, "repeats {1} of column {2} in the same line"},

    {Message::NoAi, "no AI starts at position {1}"},
    {Message::DataEndsInAi, "the data ends inside the AI at position {1}"},
    {Message::UnknownAi, "AI ({1}) at position {2} is not one the reader knows"},
    {Message::NoData, "AI ({1}) at position {2} has no data"},
    {Message::FieldTooShort, "AI ({1}) at position {2} needs {3} characters, {4} follow"},
    {Message::FieldTooLong, "AI ({1}) at position {2} takes at most {3} characters, {4} follow"},
    {Message::NulInField, "AI ({1}) at position {2} holds a NUL byte in its data"},
    {Message::TooManyAis, "more than {1} AIs"},
    {Message::NulInData, "the data holds a NUL byte"},
    {Message::OutputTooLong, "output too long: it needs {1} bytes with its NUL, the capacity is {2}"},
    {Message::DataTooLong, "the data is too long"},
    {Message::NotGs1, "not a GS1 element string"},
    {Message::BracketNotClosed, "the '(' at position {1} opens an AI that no ')' closes"},
    {Message::BracketNotAi, "'({1})' at position {2} is not an AI: an AI is 2 to 4 digits"},
    {Message::BracketAiLength, "'({1})' at position {2} is not an AI: an AI that begins with {3} has {4} digits"},

    {Message::CannotRead, "cannot read '{1}': {2}"},
    {Message::CannotWrite, "cannot write the settings file '{1}': {2}"},
    {Message::PathTooLong, "the path is longer than the {1} characters a settings file's path may have"},
    {Message::PathEmpty, "the path is empty"},
    {Message::MenuLinesMissing, "'{1}' is not a complete settings file: {2} is missing or unreadable"},
    {Message::MenuTextTooLong, "the {1}'s settings do not fit in a line of {2} characters"},
    {Message::StartingFromDefaults, "'{1}' does not exist: starting from every default, and --save creates it"},

    {Message::NotationNearName,
        "'<{1}>' names no character: did you mean <{2}>? (\\<{1}> is the text '<{1}>' itself)"},
    {Message::NotationBadEscape, "'\\{1}' is no escape: write \\t, \\r, \\n, \\xNN, \\\\ or \\<"},
    {Message::NotationShortHex, "'\\x{1}' needs two hexadecimal digits"},
    {Message::TextOptionNeedsList, "write {1}=TEXT, such as {2}"},
    {Message::UnknownSymbology, "'{1}' is no symbology the affix menu knows ({2})"},
    {Message::TooManySymbologies, "a list names at most {1} symbologies"},
    {Message::NotAnAi, "'{1}' is not an AI: write its digits, such as 01, 3103 or 310n"},
    {Message::AiUnknown, "AI {1} is not one the reader knows"},
    {Message::EmptyListEntry, "the list has an empty entry"},
    {Message::TextTooLong, "the text is {1} bytes; a text holds at most {2}"},
    {Message::ListTooLong, "the list is {1} bytes; a byte entry holds at most {2}"},
    {Message::OrderNotAll, "ALL is no order; name the AIs"},

    {Message::CannotReadInput, "cannot read standard input: {1}"},
    {Message::CannotWriteOutput, "cannot write to standard output: {1}"},
    {Message::EmptyLinePassedOver, "warning: {1} is empty and passed over (--keep-empty formats it)"},
    {Message::UnknownSubcommand, "unknown subcommand '{1}'; did you mean '{2}'?"},
    {Message::UnknownSubcommandNoMatch, "unknown subcommand '{1}'; the subcommands are {2}"},
    {Message::UnknownOption, "unknown option '{1}'; did you mean '{2}'?"},
    {Message::UnknownOptionNoMatch, "unknown option '{1}' (see '{2} --help')"},
    {Message::UnexpectedArgument, "unexpected argument '{1}' (see '{2} --help')"},
    {Message::SubcommandRequired, "a subcommand is required: {1} (see 'zalmenu --help')"},
    {Message::UsageHint, "{1} (see '{2} --help')"},
    {Message::NothingToExecute, "nothing to execute: give a LINE, '-' for lines from standard input, or a text option"},
    {Message::IsADirectory, "it is a directory"},
    {Message::RecordSeparatorNeedsRaw,
        "--separator '{1}': a TEXT without AIS= is written after each record, which only --raw leaves open"},
    {Message::FailedRecord, "{1}: {2} in '{3}'"},
    {Message::FixedFieldTooLong, "AI ({1}) at position {2} takes {3} characters, {4} follow"},
    {Message::WriteFailed, "the write failed"},
    {Message::DirectoryNotWritable, "{1}: the file may be written, but its directory may not, and a settings file is never written in place"},

    {Message::UnknownSymbologyName, "--symbology '{1}': not a symbology the tool prints ({2})"},
    {Message::LineDoesNotFit,
        "line {1} ({2}) does not fit in one {3} symbol: {4}; a text command and its byte entries stay in one "
        "symbol, so print it in another symbology (--symbology {5})"},
    {Message::LeftOut, "warning: {1} is left out, since no command line gives it: {2}"},
    {Message::CannotWriteFile, "cannot write '{1}': {2}"},
    {Message::OutputKind, "-o '{1}': the file's name must end in {2}"},
    {Message::NoSymbolWritten, "{1}; no barcode written"},

    {Message::ImageEmpty, "'{1}' is empty, not an image"},
    {Message::ImageUnknownFormat, "'{1}' is not an image this tool reads (PNG, JPEG, BMP or GIF)"},
    {Message::ImageTooLarge, "'{1}' is too large: {2}, and this tool reads images of at most {3}"},
    {Message::ImageDamaged, "'{1}' is damaged: {2}"},
    {Message::NoBarcodeFound, "'{1}': no barcode found"},
    {Message::ScannedLineRefused, "the reader refuses the line: {1}"},
    {Message::ScannedDataNotSent, "the reader sends nothing: {1}"},
    {Message::UnknownReadSymbology, "--symbologies '{1}': not a symbology the tool reads ({2})"},
    {Message::NotSaved, "'{1}' is not written, since not every image was read and every line accepted"},

    {Message::NotARegularFile, "it is not a regular file"},
    {Message::LineFailedNotSaved, "'{1}' is not written, since a line failed"},

    {Message::NothingAfterLeadIn, "no command follows 9900"},
    {Message::SemicolonFirst, "a ';' with no command before it"},

    {Message::IsADevice, "it is a device, not a file or a pipe"},
    {Message::FileTooLarge, "it holds more than the {1} bytes a settings file may have"},
    {Message::NoWriter, "it is a named pipe that no program writes to"},
    {Message::PathTooLongForFile, "the path is longer than the system allows"},
    {Message::InputLineTooLong,
        "standard input line {1}: longer than the {2} bytes a line may have; it begins {3}"},
    {Message::SavedDespiteOutput, "'{1}' is saved all the same, since every line succeeded"},

    {Message::SymbologyNotRead, "this reader does not read {1} symbols, and sends nothing"},
    {Message::DecoderGaveUp, "'{1}': the decoder gave up on this image: {2}"},
    {Message::MenuCodesOutOfOrder,
        "'{1}': the menu codes seem to be out of order (the line that restores every default comes after "
        "{2}); nothing of this image is executed"},
    {Message::ImageFileTooLarge, "'{1}' is too large: {2} bytes, and this tool reads image files of at most {3} bytes"},
    {Message::ImageOverBudget, "'{1}' needs more memory than the {2} MB this tool gives an image"},
    {Message::ImageGivenUp, "'{1}': given up after {2} s (--time-limit sets how long an image may take)"},
    {Message::DecoderCrashed, "'{1}': the decoder failed on this image ({2}); the other images are read"},
    {Message::NotationBadHexName, "'<{1}>' is no byte: write <0xNN> with two hexadecimal digits"},
    {Message::UnknownCommandLeadIn,
        "no menu knows it: the 9900 of a menu code is no part of the line; write '{1}'"},
    {Message::UnknownCommandCase, "no menu knows it: commands are written in capitals, '{1}'"},
    {Message::WindowsPath,
        "'{1}' is a Windows path, which names nothing on this system: write the path as this system does, "
        "with '/', or ./{1} for a file of that very name"},
    {Message::SettingsFileWithoutOption,
        "unexpected argument '{1}': a settings file is given with its option, '{2} --settings {1}'"},
    {Message::UnknownShortOption, "unknown option '{1}'; did you mean {2}?"},
    {Message::OptionRepeated, "{1} is given {2} times, and {3} takes it once"},
    {Message::ReadingTerminal, "reading {1} from the terminal, one to a line; {2} ends them"},
    {Message::Fnc1TextUnused,
        "the FNC1 text \"{1}\" is not written: GS1FNCENA is {2}, and only GS1FNCENA2 writes it in place of GS"},
    {Message::Fnc1TextEmpty,
        "GS1FNCENA2 writes the FNC1 text in place of GS, and the text is empty: the fields run together"},
    {Message::Gs1DataBreaksRule, "({1}) {2}: {3}"},
    {Message::Gs1NotDigit, "'{1}' (character {2}) is no digit, and GS1 allows only digits there"},
    {Message::Gs1NotInSet82,
        "'{1}' (character {2}) is not among the characters GS1 allows there: letters, digits and "
        "!\"%&'()*+,-./:;<=>?_"},
    {Message::Gs1PartShort, "GS1 asks for at least {1} characters there, and {2} are given"},
    {Message::Gs1CheckDigit, "the check digit is {1}, and GS1's rule gives {2}"},
    {Message::Gs1NoMonth, "there is no month {1}"},
    {Message::Gs1DayZero, "day 00, which stands for a whole month, is no date this AI takes"},
    {Message::Gs1NoDay, "month {2} has no day {1}"},
    {Message::Gs1NoHour, "there is no hour {1}"},
    {Message::Gs1NoMinute, "there is no minute or second {1}"},
    {Message::Gs1TimeOdd, "minutes and seconds take two digits each"},
    {Message::GsAfterPredefinedField,
        "a GS after ({1}), whose length GS1 predefines, ends nothing and must be left out"},

    {Message::NothingToEncode, "nothing to put in the barcode: give a LINE or a text option"},

    {Message::FileLine, "line {1}: {2}"},
    {Message::FileLineOf, "{1} line {2}: {3}"},
    {Message::FileLoadsAsItSays, "'{1}' loads as it says"},
    {Message::ValueSpaced, "{1} '{2}' loads as {3}: the reader reads no number with spaces around it; write {4}"},
    {Message::ValueSigned, "{1} '{2}' loads as {3}: the reader reads no sign before a number; write {4}"},
    {Message::ValueTooLarge, "{1} '{2}' loads as {3}: the reader wraps a number above 2147483647; write {4}"},
    {Message::ValueNotDigits, "{1} '{2}' loads as {3}: the reader reads a value only when it is all digits; write {4}"},
    {Message::ValueFromTo, "a value from 0 to {1}"},
    {Message::HexNotPair,
        "{1} '{2}' loads as {3}: '{4}' is not a pair of hexadecimal digits, which the reader reads as the byte 0xFF"},
    {Message::HexOddDigit,
        "{1} '{2}' loads as {3}: the reader drops a last hexadecimal digit that has no pair; write two digits for each "
        "byte"},
    {Message::HexTextCut, "{1} '{2}' loads as {3}: the reader keeps the first {4} bytes of a text"},
    {Message::ElementUnknownMenu, "{1} is passed over: no menu of the reader is named {2}"},
    {Message::ElementUnknownCommand, "{1} is passed over: the {2} has no command {3}"},
    {Message::ElementNotASetting, "{1} is passed over: {2} is a command, not a setting that a settings file keeps"},
    {Message::ElementWithoutCm, "{1} is passed over: the reader finds a setting only by its cm=\"...\""},
    {Message::ElementTagNotExact, "{1} is passed over: the reader finds only the start tag {2}, written exactly so"},
    {Message::ElementSelfClosing, "{1} is passed over: the reader takes no element without its end tag; write {2}"},
    {Message::ElementWithoutEnd, "{1} is passed over: its end tag {2} does not follow it on its line"},
    {Message::ElementTakenElsewhere, "{1} is passed over: the {2} takes {3} from line {4}"},
    {Message::ValuesTakenElsewhere, "the {1}'s values here are passed over: it takes them from line {2}"},
    {Message::ElementOnePartPerLine,
        "{1} is passed over: the {2} takes one of its lines from each line of the file, and took {3} from this one; "
        "put {1} on a line of its own"},
    {Message::ElementRepeated, "the second {1} of the line is passed over: the reader reads the first"},
    {Message::ValuesSplit,
        "the {1}'s values stand on lines {2} to {3}: the reader takes them only from one line that holds all {4}, "
        "and refuses the file; put them on one line"},
    {Message::ValuesIncomplete,
        "the {1}'s values here lack {2}: the reader takes them only from one line that holds all {3}, and refuses "
        "the file"},
    {Message::EntryOffSection,
        "{1} is passed over: the reader reads an entry only on the line of its section{2}; put them on one line"},
    {Message::EntrySectionOnLine, " ({1} on line {2})"},
    {Message::EntryAfterAll, "{1} is passed over: the reader reads no entry after <KK cm=\"ALL\">"},
    {Message::PartRefused, "{1} is refused: {2}; so the reader refuses the file"},
    {Message::RefusedTooLong, "it holds more than the reader reads"},
    {Message::RefusedOrderList, "its list '{1}' is not one of AIs the reader knows"},
    {Message::RefusedUnknownAi, "its entry <KK cm=\"{1}\"> names no AI the reader knows"},
    {Message::RefusedUnknownSymbology, "its entry <KK cm=\"{1}\"> names no symbology the affix menu keeps"},
    {Message::RefusedByMenu, "the {1} cannot read it"},
    {Message::FileRefused, "the reader refuses the file: {1}"},
    {Message::ItsValues, "its values"},
    {Message::RefusedEntryTooLong, "its entry <KK cm=\"{1}\"> holds more than the {2} bytes an affix keeps"},
    {Message::AllAffixesUnreached,
        "ALL sets the {1} of GS1 data and of {2}, the symbologies the reader keeps affixes for; {3} "
        "without GS1 data are sent with no {1}"},
};
// clang-format on

constexpr bool numberedInOrder()
{
    for (size_t i = 0; i < std::size(kMessages); ++i) {
        if (static_cast<size_t>(kMessages[i].message) != i + 1)
            return false;
    }
    return true;
}
static_assert(numberedInOrder(), "the table holds each message at its number");

} // namespace

std::string say(Message message, std::initializer_list<std::string_view> fields)
{
    const std::string_view text = kMessages[static_cast<size_t>(message) - 1].text;
    std::string out;
    out.reserve(text.size() + 32);
    for (size_t i = 0; i < text.size(); ++i) {
        const bool field = text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '1'
            && text[i + 1] <= '9';
        const auto index = field ? static_cast<size_t>(text[i + 1] - '1') : fields.size();
        if (index < fields.size()) {
            out += fields.begin()[index];
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace Zalvoria::Tool
