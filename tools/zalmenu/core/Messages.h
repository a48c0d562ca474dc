#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Zalvoria::Tool {

// Every reason, warning and notice the tool gives in words, by number. The text of
// each is in one table (Messages.cpp); "{1}", "{2}", ... stand for the fields a
// message is given.
enum class Message : int {
    // Command lines.
    LineEmpty = 1,
    NothingAfterSemicolon = 2,
    TwoSemicolons = 3,
    DotNotLast = 4,
    UnknownCommand = 5,
    ValueAboveMaximum = 6,
    ValueMissing = 7,
    MenuWaitsForBytes = 8,
    EntryOutsideText = 9,
    EntryOddDigits = 10,
    EntryTooLong = 11,
    ListRefused = 12,
    AiListRule = 13,
    SymbologyListRule = 14,
    MenuRefused = 15,
    TooManyCommands = 16,
    MissingLeadIn = 17,
    LineNotExecuted = 18,
    CommandAtColumn = 19,
    AtColumn = 20,
    // What the library accepts without a word.
    LineEndsInEntry = 21,
    TextCut = 22,
    EntryNotHex = 23,
    CommandRepeated = 24,
    // GS1 data.
    NoAi = 25,
    DataEndsInAi = 26,
    UnknownAi = 27,
    NoData = 28,
    FieldTooShort = 29,
    FieldTooLong = 30,
    NulInField = 31,
    TooManyAis = 32,
    NulInData = 33,
    OutputTooLong = 34,
    DataTooLong = 35,
    NotGs1 = 36,
    BracketNotClosed = 37,
    BracketNotAi = 38,
    BracketAiLength = 39,
    // Settings files.
    CannotRead = 40,
    CannotWrite = 41,
    PathTooLong = 42,
    PathEmpty = 43,
    MenuLinesMissing = 44,
    MenuTextTooLong = 45,
    StartingFromDefaults = 46,
    // Texts entered in the readable notation, and the options that take them.
    NotationNearName = 47,
    NotationBadEscape = 48,
    NotationShortHex = 49,
    TextOptionNeedsList = 50,
    UnknownSymbology = 51,
    TooManySymbologies = 52,
    NotAnAi = 53,
    AiUnknown = 54,
    EmptyListEntry = 55,
    TextTooLong = 56,
    ListTooLong = 57,
    OrderNotAll = 58,
    // Input, output and usage.
    CannotReadInput = 59,
    CannotWriteOutput = 60,
    EmptyLinePassedOver = 61,
    UnknownSubcommand = 62,
    UnknownSubcommandNoMatch = 63,
    UnknownOption = 64,
    UnknownOptionNoMatch = 65,
    UnexpectedArgument = 66,
    SubcommandRequired = 67,
    UsageHint = 68,
    NothingToExecute = 69,
    IsADirectory = 70,
    RecordSeparatorNeedsRaw = 71,
    FailedRecord = 72,
    FixedFieldTooLong = 73,
    WriteFailed = 74,
    DirectoryNotWritable = 75,
    // Command lines for a reader's settings, and their symbols.
    UnknownSymbologyName = 76,
    LineDoesNotFit = 77,
    LeftOut = 78,
    CannotWriteFile = 79,
    OutputKind = 80,
    NoSymbolWritten = 81,
    // Images and what a reader makes of them.
    ImageEmpty = 82,
    ImageUnknownFormat = 83,
    ImageTooLarge = 84,
    ImageDamaged = 85,
    NoBarcodeFound = 86,
    ScannedLineRefused = 87,
    ScannedDataNotSent = 88,
    UnknownReadSymbology = 89,
    NotSaved = 90,
    // Files that a new one must not take the place of.
    NotARegularFile = 91,
    LineFailedNotSaved = 92,
    // Command lines, continued.
    NothingAfterLeadIn = 93,
    SemicolonFirst = 94,
    // Settings files that are read once.
    IsADevice = 95,
    FileTooLarge = 96,
    NoWriter = 97,
    PathTooLongForFile = 98,
    // Streams, continued.
    InputLineTooLong = 99,
    SavedDespiteOutput = 100,
    // Images, continued.
    SymbologyNotRead = 101,
    DecoderGaveUp = 102,
    MenuCodesOutOfOrder = 103,
    ImageFileTooLarge = 104,
    ImageOverBudget = 105,
    ImageGivenUp = 106,
    DecoderCrashed = 107,
    NotationBadHexName = 108,
    UnknownCommandLeadIn = 109,
    UnknownCommandCase = 110,
    WindowsPath = 111,
    SettingsFileWithoutOption = 112,
    UnknownShortOption = 113,
    OptionRepeated = 114,
    ReadingTerminal = 115,
    Fnc1TextUnused = 116,
    Fnc1TextEmpty = 117,
    Gs1DataBreaksRule = 118,
    Gs1NotDigit = 119,
    Gs1NotInSet82 = 120,
    Gs1PartShort = 121,
    Gs1CheckDigit = 122,
    Gs1NoMonth = 123,
    Gs1DayZero = 124,
    Gs1NoDay = 125,
    Gs1NoHour = 126,
    Gs1NoMinute = 127,
    Gs1TimeOdd = 128,
    GsAfterPredefinedField = 129,
    // Symbols, continued.
    NothingToEncode = 130,
};

// The message's text with its fields filled in.
std::string say(Message message, std::initializer_list<std::string_view> fields = {});

} // namespace Zalvoria::Tool
