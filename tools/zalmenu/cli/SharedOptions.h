#pragma once

#include "Console.h"
#include "ToolError.h"

#include "BarcodeRenderer.h"
#include "TextSetting.h"

#include <CLI/CLI.hpp>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Zalvoria::Tool {

class Session;

// How a TEXT is written, for the help of the subcommands that take one.
extern const char kTextNotationHelp[];

// What the bash completion offers for an option's value or a positional.
struct Completion {
    enum class Kind { Nothing, Files, Images, Words };
    Kind kind = Kind::Nothing;
    std::vector<std::string> words;
};
// Records what the completion offers for the option; one whose value is a FILE
// offers files without a word.
void offerCompletion(const CLI::Option* option, Completion completion);
Completion completionOf(const CLI::Option* option);
// The words of a list in the help's form, "qr, datamatrix, pdf417".
std::vector<std::string> listedWords(const std::string& list);

// A subcommand's help ends with an example of its use.
void setExample(CLI::App& command, const std::string& example);

// --quiet, which leaves out every warning, on the subcommands that give warnings; the
// tool silences them once the command line is read. `help` adds what else it does.
inline constexpr char kQuietFlag[] = "--quiet";
CLI::Option* addQuietFlag(CLI::App& command, const std::string& help = "");

// Loads a settings file given with --settings, each of its lines that loads otherwise
// than it says a warning; a file that does not load, or cannot be read, gives why.
Outcome loadSettingsFile(Session& session, Console& console, const std::string& path);

// One subcommand: its options are filled by parsing, then run does its job.
class Subcommand {
public:
    virtual ~Subcommand() = default;
    bool selected() const { return mCommand->parsed(); }
    virtual ExitCode run(Console& console) = 0;

protected:
    Subcommand(CLI::App& tool, const std::string& name, const std::string& description)
        : mCommand(tool.add_subcommand(name, description))
    {
    }

    CLI::App* mCommand;
};

// --symbology: the symbology in which symbols are made, by the name a person types.
class SymbologyOption {
public:
    // `help` says what the option does, `usedWithout` what holds without it.
    SymbologyOption(
        CLI::App& command, const std::string& help, const std::string& usedWithout = "default qr");

    bool given() const { return mOption->count() > 0; }
    // The symbology named; an unknown name ends the tool.
    Symbology symbology() const;

private:
    std::string mName = "qr";
    CLI::Option* mOption;
};

// One step of the settings a subcommand starts from, in the order given.
struct SetupStep {
    enum class Kind { Line, StandardInput };
    Kind kind;
    std::string line;
    std::string origin; // names the line in messages: "line 2", "--prefix 'GS1=<STX>'"
    std::string warning; // what the option leaves otherwise than it most likely means
};

// The options with which exec, format, lines, sheet and scan set up the settings they
// work on: the settings file, command lines, and texts in the readable notation
// (--prefix, --suffix, --header, --separator, --trailer, --fnc1, --order), each of
// which becomes the byte-entry command line it stands for; --trace and --quiet. barcode
// takes the texts and --quiet alone, as its line starts from every default.
class SetupOptions {
public:
    enum class Parts { All, TextsOnly };

    explicit SetupOptions(CLI::App& command, Parts parts = Parts::All);

    // The subcommand's own option of command lines, named in messages by `origin` and
    // a number; with `dashReadsInput` a line "-" stands for the lines of standard
    // input.
    void addLines(CLI::Option* lines, const std::string& origin, bool dashReadsInput);
    // --exec LINE, repeatable, as the subcommand's option of command lines; `help`
    // says what it does.
    void addExecOption(std::vector<std::string>& lines, const std::string& help);
    // A value of the text option for which `divert` returns true is the
    // subcommand's own and no text setting; `help` says what it then does.
    void divert(TextOption option, const std::string& help, std::function<bool(const std::string&)> divert);

    // Null for the texts alone.
    CLI::Option* settingsOption() const { return mSettingsOption; }
    const std::string& settingsPath() const { return mSettings; }
    bool hasSteps() const;
    bool trace() const { return mTrace; }
    bool quiet() const { return mQuietFlag->count() > 0; }
    // What --quiet does beyond leaving out warnings, added to its help.
    void alsoQuiet(const std::string& help);

    // Every step in the order given, each text option composed into its line; a text
    // option that cannot be set ends the tool before anything runs.
    std::vector<SetupStep> compose(Session& session) const;
    // Loads the --settings file when one is given. With `createMissing`, a file that
    // does not exist is said to be made from the defaults.
    void load(Session& session, Console& console, bool createMissing) const;
    // Executes the steps in order; a line that fails ends the tool.
    void run(Session& session, Console& console, const std::vector<SetupStep>& steps, bool showLines) const;

private:
    void execute(Session& session, Console& console, const std::string& line, const std::string& origin,
        bool showLine) const;

    static constexpr size_t kTextOptionCount = 7;

    CLI::App& mCommand;
    std::string mSettings;
    CLI::Option* mSettingsOption = nullptr;
    bool mTrace = false;
    CLI::Option* mQuietFlag = nullptr;
    CLI::Option* mLines = nullptr;
    std::string mLinesOrigin;
    bool mDashReadsInput = false;
    std::array<std::vector<std::string>, kTextOptionCount> mTextValues;
    std::array<CLI::Option*, kTextOptionCount> mTextOptions = {};
    std::array<std::function<bool(const std::string&)>, kTextOptionCount> mDiverts;
};

} // namespace Zalvoria::Tool
