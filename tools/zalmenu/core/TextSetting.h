#pragma once

#include "Outcome.h"

#include "Limits.h"
#include "SettingsView.h"

#include <string>
#include <string_view>

namespace Zalvoria::Tool {

// The texts a person sets by option instead of composing byte entries by hand.
enum class TextOption : int { Prefix, Suffix, Header, Separator, Trailer, Fnc1, Order };

// One text setting: which text, for which symbologies or AIs, and its bytes. It
// stands for one command line: the text command with its list and text, or, for an
// empty text, the command that empties the text of the list.
class TextSetting {
public:
    // The longest list one byte entry holds.
    static constexpr size_t kMaxListBytes = kByteSequenceCapacity;

    // `list` as the command takes it ("GS1,QRC", "10,310", "ALL"; empty for --fnc1,
    // and the AIs themselves for --order); `text` the bytes.
    TextSetting(TextOption option, std::string list, std::string text);

    // How a refusal is worded: quoting the option and its value, as the command line
    // gave them, or only why, for a field that holds the value.
    enum class Refusal { OfTheOption, OfTheField };

    // Reads an option's value as a person writes it: "GS1,QRC=<STX>" for an affix,
    // "10,21=[" for an AI's text, the text alone for --fnc1, "01,10,310n" for
    // --order. Lists and texts are checked against what the reader knows and keeps,
    // so that nothing is refused later by the menu or cut without a word.
    static Outcome parse(TextOption option, std::string_view value, const SettingsView& settings,
        TextSetting& out, Refusal refusal = Refusal::OfTheOption);

    // The command line this setting stands for:
    // "PREBK2;K475331K;MNUSAV;K02K;MNUSAV" for --prefix GS1='<STX>'.
    std::string commandLine() const;

    TextOption option() const { return mOption; }
    const std::string& list() const { return mList; }
    const std::string& text() const { return mText; }

private:
    static Outcome parseValue(
        TextOption option, std::string_view value, const SettingsView& settings, TextSetting& out);

    TextOption mOption;
    std::string mList;
    std::string mText;
};

// The option's name, "--prefix".
const char* optionName(TextOption option);
// The command that sets the option's text, "PREBK2" for --prefix, with its menu's prefix.
std::string setCommandName(TextOption option);
// The specifications of the commands the option composes: the one that sets its text,
// and the one that empties it (of the listed symbologies or AIs, for an option that
// takes a list).
const CommandSpec* setSpecOf(TextOption option);
const CommandSpec* clearSpecOf(TextOption option);
// How the option's value is written, for help texts: "LIST=TEXT".
const char* optionForm(TextOption option);

// The symbology names an affix list takes: "GS1, IDM, QRC, PDF".
std::string knownSymbologies();

// The option whose text command sets a text, such as --prefix for "PREBK2"; false
// for a command that sets none.
bool textOptionOf(std::string_view setCommand, TextOption& option);
// Whether the option's value names symbologies or AIs before its text ("LIST=TEXT").
bool takesList(TextOption option);

} // namespace Zalvoria::Tool
