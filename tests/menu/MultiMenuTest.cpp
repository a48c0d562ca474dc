#include "gs1/AiRegistry.h"
#include "interface/Result.h"
#include "menu/Gs1MultiMenu.h"
#include "support/CapturingTrace.h"
#include "support/MenuProtocol.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace Zalvoria::Menu {
namespace {

// Takes every command that begins with its letter: one character.
class LetterMenu final : public DecoderMenu {
public:
    explicit LetterMenu(char letter)
        : mLetter(letter)
    {
    }

    CommandAnswer checkCommand(const char* text) override
    {
        if (text[0] != mLetter)
            return CommandAnswer::notMine();
        ++checks;
        return CommandAnswer::taken(1);
    }
    CommandAnswer doCommand(const char* command, CommandReport& /*report*/) override
    {
        if (refuseExecution)
            return CommandAnswer::refused(Refusal::ListRefused, 1);
        executed.emplace_back(command);
        return CommandAnswer::taken(1);
    }
    void refresh() override { ++refreshes; }

    std::vector<std::string> executed; // the texts given while executing
    int checks = 0;
    int refreshes = 0;
    bool refuseExecution = false; // accepts a command when checking, refuses to apply it

private:
    char mLetter;
};

class LetterContainer : public MultiMenu {
public:
    LetterContainer()
    {
        addMenu(&a);
        addMenu(&b);
        addMenu(&alsoA);
    }
    int32_t run(const std::string& line)
    {
        return executeLine(line.c_str(), static_cast<int32_t>(line.size()), nullptr);
    }

    LetterMenu a{'A'};
    LetterMenu b{'B'};
    LetterMenu alsoA{'A'};
};

class ContainerProtocol : public testing::Test {
protected:
    LetterContainer menus;
};

TEST_F(ContainerProtocol, ChecksOnEveryMenuInOrderThenExecutesTheEchoOnTheFirstThatTookIt)
{
    EXPECT_EQ(menus.run("AB;A"), kSuccess);
    EXPECT_EQ(menus.a.executed, (std::vector<std::string>{"A", "A"}));
    EXPECT_EQ(menus.b.executed, (std::vector<std::string>{"B"}));
    EXPECT_TRUE(menus.alsoA.executed.empty());
    EXPECT_EQ(menus.alsoA.checks, 0);
    EXPECT_EQ(menus.lastFailure().reason, LineFailure::Reason::None);
    EXPECT_EQ(menus.lastFailure().position, -1);
}

TEST_F(ContainerProtocol, SeparatorsAndTheFinalFullStop)
{
    struct Case {
        const char* line;
        int32_t result;
        size_t executed; // commands executed, on A
        bool saveRequested;
        int32_t failedAt;
    } cases[] = {
        /* 0*/ {"AA", kSuccess, 2, false, -1},
        /* 1*/ {"A;A", kSuccess, 2, false, -1},
        /* 2*/ {"A;;A", kFailure, 1, false, 2},
        /* 3*/ {"A;", kFailure, 1, false, 2},
        /* 4*/ {"A.", kSuccess, 1, true, -1},
        /* 5*/ {"A.A", kFailure, 1, false, 1},
        /* 6*/ {";A", kFailure, 0, false, 0},
        /* 7*/ {"", kFailure, 0, false, 0},
        /* 8*/ {"A;X", kFailure, 1, false, 2},
        /* 9*/ {".", kFailure, 0, false, 0},
    };
    using Reason = LineFailure::Reason;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        LetterContainer fresh;
        EXPECT_EQ(fresh.run(c.line), c.result);
        EXPECT_EQ(fresh.a.executed.size(), c.executed);
        EXPECT_EQ(fresh.saveRequested(), c.saveRequested);
        EXPECT_EQ(fresh.lastFailure().position, c.failedAt);
        EXPECT_EQ(fresh.lastFailure().reason, c.result == kSuccess ? Reason::None : Reason::Unrecognised);
    }
}

TEST_F(ContainerProtocol, ACommandRefusedWhenAppliedEndsTheLineAndNamesTheMenu)
{
    menus.b.refuseExecution = true;
    EXPECT_EQ(menus.run("AB;A"), kFailure);
    EXPECT_EQ(menus.a.executed.size(), 1u);
    EXPECT_EQ(menus.lastFailure().reason, LineFailure::Reason::Refused);
    EXPECT_EQ(menus.lastFailure().position, 1);
    EXPECT_EQ(menus.lastFailure().menu, 1);
    EXPECT_EQ(menus.lastFailure().why, Refusal::ListRefused);
}

TEST_F(ContainerProtocol, ExecutesAtMostOneHundredCommandsAndFailsALongerLine)
{
    const std::string hundred(100, 'A');
    EXPECT_EQ(menus.run(hundred), kSuccess);
    EXPECT_EQ(menus.a.executed.size(), 100u);

    LetterContainer longer;
    EXPECT_EQ(longer.run(hundred + "B"), kFailure);
    EXPECT_EQ(longer.a.executed.size(), 100u);
    EXPECT_TRUE(longer.b.executed.empty());
    EXPECT_EQ(longer.lastFailure().reason, LineFailure::Reason::TooManyCommands);
    EXPECT_EQ(longer.lastFailure().position, 100);

    // The 100 commands are all there is when only the full stop follows.
    LetterContainer saved;
    EXPECT_EQ(saved.run(hundred + "."), kSuccess);
    EXPECT_TRUE(saved.saveRequested());
}

TEST_F(ContainerProtocol, TheLengthArgumentEndsTheLine)
{
    EXPECT_EQ(menus.executeLine("AAB", 2, nullptr), kSuccess);
    EXPECT_EQ(menus.a.executed.size(), 2u);
    EXPECT_TRUE(menus.b.executed.empty());
    EXPECT_EQ(menus.executeLine(nullptr, 0, nullptr), kFailure);
}

TEST_F(ContainerProtocol, AnEchoReachingPastTheLengthFailsTheLine)
{
    // "AA" with length 1 is one command; with length 0 there is none to run.
    EXPECT_EQ(menus.executeLine("AA", 1, nullptr), kSuccess);
    EXPECT_EQ(menus.executeLine("AA", 0, nullptr), kFailure);
}

TEST_F(ContainerProtocol, RefreshAllRefreshesEveryMenu)
{
    menus.refreshAll();
    EXPECT_EQ(menus.a.refreshes + menus.b.refreshes + menus.alsoA.refreshes, 3);
}

// A menu code is told apart from a host's line by the call, which requires the lead-in.
TEST(ContainerPrefix, AMenuCodeMustBeginWith9900)
{
    LetterContainer menus;
    const auto scan = [&menus](const std::string& line) {
        return menus.executeMenuCode(line.c_str(), static_cast<int32_t>(line.size()));
    };
    EXPECT_EQ(scan("9900AB"), kSuccess);
    EXPECT_EQ(menus.a.executed.size(), 1u);
    EXPECT_EQ(scan("AB"), kFailure);
    EXPECT_EQ(menus.lastFailure().reason, LineFailure::Reason::MissingLeadIn);
    EXPECT_EQ(menus.a.executed.size(), 1u);
    EXPECT_EQ(scan("9900"), kFailure);
    EXPECT_EQ(menus.lastFailure().reason, LineFailure::Reason::Unrecognised);
    EXPECT_EQ(menus.lastFailure().position, 4);
    // A host's line has no lead-in: "9900" is no command there.
    EXPECT_EQ(menus.run("9900AB"), kFailure);
    EXPECT_EQ(menus.lastFailure().reason, LineFailure::Reason::Unrecognised);
    EXPECT_EQ(menus.a.executed.size(), 1u);
}

TEST(ContainerCapacity, HoldsAtMostTwelveMenus)
{
    LetterMenu letters[13] = {LetterMenu('A'), LetterMenu('B'), LetterMenu('C'), LetterMenu('D'),
        LetterMenu('E'), LetterMenu('F'), LetterMenu('G'), LetterMenu('H'), LetterMenu('I'), LetterMenu('J'),
        LetterMenu('K'), LetterMenu('L'), LetterMenu('M')};
    MultiMenu menus;
    for (LetterMenu& menu : letters)
        menus.addMenu(&menu);
    EXPECT_EQ(menus.menuCount(), 12);
    EXPECT_EQ(menus.executeLine("L", 1, nullptr), kSuccess);
    EXPECT_EQ(menus.executeLine("M", 1, nullptr), kFailure);
}

class Gs1Container : public testing::Test {
protected:
    int32_t run(const std::string& line)
    {
        return menus.executeLine(line.c_str(), static_cast<int32_t>(line.size()), nullptr);
    }
    static std::string values(DecoderMenu& menu) { return Testing::valuesOf(menu); }

    Testing::CapturingTrace trace;
    Gs1::Gs1FormatSettings gs1Settings;
    Gs1MultiMenu menus{gs1Settings, trace};
};

TEST_F(Gs1Container, ExecutesCommandsOfSeveralMenusInOneLine)
{
    EXPECT_EQ(run("KBDALT1DBGWRNSAME1"), kSuccess);
    EXPECT_EQ(values(menus.keyboardMenu()), "0,1");
    EXPECT_EQ(values(menus.debugMenu()), "0,1");
    EXPECT_EQ(run("KBDDFT;DBGDFT"), kSuccess);
    EXPECT_EQ(values(menus.keyboardMenu()), "0,0");
    EXPECT_EQ(values(menus.debugMenu()), "0,0");
}

TEST_F(Gs1Container, AValueAboveItsMaximumFailsTheLineAndChangesNothing)
{
    EXPECT_EQ(run("KBDALT3"), kFailure);
    EXPECT_EQ(values(menus.keyboardMenu()), "0,0");
    EXPECT_EQ(menus.lastFailure().reason, LineFailure::Reason::Unrecognised);
}

TEST_F(Gs1Container, TheDebugMenuTracesEveryCommandTheOthersRefused)
{
    trace.take();
    EXPECT_EQ(run("KBDALT1;XYZ1"), kFailure);
    EXPECT_EQ(values(menus.keyboardMenu()), "0,1");
    EXPECT_EQ(trace.take(), "Failed in mMenuCommand.Search() for XYZ1\r\n");
}

// The failure record says why the line stopped where it did: the command that no menu
// took with what the menu that knows it found, or the reason a menu refused it.
TEST_F(Gs1Container, TheFailureRecordsWhyAMenuDidNotTakeTheCommand)
{
    using Reason = LineFailure::Reason;
    const std::string tooLong = "K" + std::string(202, '4') + "K";
    const struct {
        std::string setUp; // a line executed first, leaving an entry waiting
        std::string line;
        Reason reason;
        int32_t position;
        int32_t menu;
        Refusal why;
        int32_t length;
    } cases[] = {
        /* 0*/ {"", "KBDALT9", Reason::Unrecognised, 0, 2, Refusal::AboveMaximum, 7},
        /* 1*/ {"", "KBDALT1;GS1AIENA45", Reason::Unrecognised, 8, 0, Refusal::AboveMaximum, 9},
        /* 2*/ {"", "KBDALT", Reason::Unrecognised, 0, 2, Refusal::NoValue, 6},
        /* 3*/ {"", "DBGWRNSAME", Reason::Unrecognised, 0, 3, Refusal::NoValue, 10},
        /* 4*/ {"", "XYZ", Reason::Unrecognised, 0, -1, Refusal::None, 0},
        /* 5*/ {"", "K41K", Reason::Unrecognised, 0, 0, Refusal::NoTextWaiting, 4},
        /* 6*/ {"", "MNUSAV", Reason::Unrecognised, 0, 0, Refusal::NoTextWaiting, 6},
        /* 7*/ {"PREBK2", "PRECA2", Reason::Unrecognised, 0, 1, Refusal::WaitingForBytes, 6},
        /* 8*/ {"GS1FNCBK2", "GS1ENA0", Reason::Unrecognised, 0, 0, Refusal::WaitingForBytes, 7},
        /* 9*/ {"GS1FNCBK2", "K41K;K414K", Reason::Refused, 5, 0, Refusal::OddHexDigits, 5},
        /*10*/ {"GS1FNCBK2", tooLong, Reason::Refused, 0, 0, Refusal::EntryTooLong, 204},
        /*11*/ {"PREBK2", "K58K;MNUSAV", Reason::Refused, 5, 1, Refusal::ListRefused, 6},
        /*12*/ {"GS1ORDBK2", "K414C4CK;MNUSAV", Reason::Refused, 9, 0, Refusal::ListRefused, 6},
        // A table's hint names the command better than the shape of a byte entry.
        /*13*/ {"", "KBDALTK", Reason::Unrecognised, 0, 2, Refusal::NoValue, 6},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        Gs1::Gs1FormatSettings ownSettings;
        Gs1MultiMenu own{ownSettings, trace};
        if (!cases[i].setUp.empty()) {
            ASSERT_EQ(
                own.executeLine(cases[i].setUp.c_str(), static_cast<int32_t>(cases[i].setUp.size()), nullptr),
                kSuccess);
        }
        EXPECT_EQ(own.executeLine(cases[i].line.c_str(), static_cast<int32_t>(cases[i].line.size()), nullptr),
            kFailure);
        const LineFailure& failure = own.lastFailure();
        EXPECT_EQ(failure.reason, cases[i].reason);
        EXPECT_EQ(failure.position, cases[i].position);
        EXPECT_EQ(failure.menu, cases[i].menu);
        EXPECT_EQ(failure.why, cases[i].why);
        EXPECT_EQ(failure.length, cases[i].length);
    }
}

// Writes down what an observer of a line hears, one event a word group.
class RecordingObserver final : public LineObserver {
public:
    void executed(const ExecutedCommand& command) override
    {
        static const char* const kEntries[] = {"command", "bytes", "save", "abort"};
        std::string event = std::string(kEntries[static_cast<int>(command.entry)]) + " "
            + std::to_string(command.position) + "+" + std::to_string(command.length) + " menu "
            + std::to_string(command.menu);
        if (command.entry == ExecutedCommand::Entry::None)
            event += " #" + std::to_string(command.command);
        else
            event += " of #" + std::to_string(command.textCommand) + " step " + std::to_string(command.step);
        if (command.entry == ExecutedCommand::Entry::Save)
            event += " '" + std::string(command.bytes, static_cast<size_t>(command.byteCount)) + "'";
        events.push_back(event);
    }
    void pairNotHexadecimal(const ExecutedCommand& entry, int32_t offset) override
    {
        events.push_back("not hexadecimal " + std::to_string(entry.position + offset));
    }
    void textCut(const ExecutedCommand& ending, int32_t length) override
    {
        events.push_back("cut " + std::to_string(length) + " at " + std::to_string(ending.position));
    }
    void lineEndsInEntry(int32_t menu, int32_t textCommand, int32_t step, SequenceKind awaited) override
    {
        events.push_back("ends in menu " + std::to_string(menu) + " #" + std::to_string(textCommand)
            + " step " + std::to_string(step) + " kind " + std::to_string(static_cast<int>(awaited)));
    }
    std::vector<std::string> events;
};

// What an observer hears: each command executed (the byte entries with the text
// command they fill), the pairs that are not hexadecimal, a text cut to 30 bytes, and a
// line that ends while a text command waits; a failed command is not heard.
TEST_F(Gs1Container, AnObserverHearsEachCommandExecuted)
{
    const std::string text31(62, '6');
    const struct {
        std::string line;
        std::vector<std::string> events;
    } cases[] = {
        /* 0*/ {"KBDALT1;GS1AIENA3", {"command 0+7 menu 2 #1", "command 8+9 menu 0 #4"}},
        /* 1*/
        {"PREBK2;K475331K;MNUSAV;KZZ41K;MNUSAV",
            {"command 0+6 menu 1 #0", "bytes 7+8 menu 1 of #0 step 0", "save 16+6 menu 1 of #0 step 0 'GS1'",
                "not hexadecimal 24", "bytes 23+6 menu 1 of #0 step 1",
                "save 30+6 menu 1 of #0 step 1 '\xFF"
                "A'"}},
        /* 2*/
        {"GS1FNCBK2;K" + text31 + "K;MNUSAV",
            {"command 0+9 menu 0 #17", "bytes 10+64 menu 0 of #17 step 0", "cut 31 at 75",
                "save 75+6 menu 0 of #17 step 0 '" + std::string(31, 'f') + "'"}},
        /* 3*/
        {"GS1AIHDRBK2;K3130K;MNUSAV",
            {"command 0+11 menu 0 #5", "bytes 12+6 menu 0 of #5 step 0", "save 19+6 menu 0 of #5 step 0 '10'",
                "ends in menu 0 #5 step 1 kind 3"}},
        /* 4*/ {"SUFCL2;MNUABT", {"command 0+6 menu 1 #4", "abort 7+6 menu 1 of #4 step 0"}},
        /* 5*/ {"KBDALT1;KBDALT9;DBGDFT", {"command 0+7 menu 2 #1"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        Gs1::Gs1FormatSettings ownSettings;
        Gs1MultiMenu own{ownSettings, trace};
        RecordingObserver observer;
        own.executeLine(
            cases[i].line.c_str(), static_cast<int32_t>(cases[i].line.size()), nullptr, &observer);
        EXPECT_EQ(observer.events, cases[i].events);
    }
}

TEST_F(Gs1Container, CountsOneValueItemEachForTheKeyboardAndDebugMenus)
{
    EXPECT_EQ(menus.countValueItems(), 2);
}

} // namespace
} // namespace Zalvoria::Menu
