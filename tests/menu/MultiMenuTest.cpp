#include "gs1/AiRegistry.h"
#include "menu/Gs1MultiMenu.h"
#include "support/CapturingTrace.h"
#include "util/Result.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace Zalvoria::Menu {
namespace {

// Takes every command that begins with its letter: one character, echoed as it is.
class LetterMenu final : public DecoderMenu {
public:
    explicit LetterMenu(char letter)
        : mLetter(letter)
    {
    }

    void setExecute(bool execute) override { mExecute = execute; }
    int32_t doCommand(char* echo, int32_t echoCapacity, const char* text) override
    {
        if (text[0] != mLetter)
            return kFailure;
        if (echo) {
            if (echoCapacity < 2)
                return kFailure;
            echo[0] = mLetter;
            echo[1] = '\0';
        }
        if (!mExecute)
            ++checks;
        else if (refuseExecution)
            return kFailure;
        else
            executed.emplace_back(text);
        return kSuccess;
    }
    void refresh() override { ++refreshes; }

    std::vector<std::string> executed; // the texts given while executing
    int checks = 0;
    int refreshes = 0;
    bool refuseExecution = false; // accepts a command when checking, refuses to apply it

private:
    char mLetter;
    bool mExecute = true;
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
    void SetUp() override { menus.setRequirePrefix(false); }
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
        fresh.setRequirePrefix(false);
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
}

TEST_F(ContainerProtocol, ExecutesAtMostOneHundredCommandsAndFailsALongerLine)
{
    const std::string hundred(100, 'A');
    EXPECT_EQ(menus.run(hundred), kSuccess);
    EXPECT_EQ(menus.a.executed.size(), 100u);

    LetterContainer longer;
    longer.setRequirePrefix(false);
    EXPECT_EQ(longer.run(hundred + "B"), kFailure);
    EXPECT_EQ(longer.a.executed.size(), 100u);
    EXPECT_TRUE(longer.b.executed.empty());
    EXPECT_EQ(longer.lastFailure().reason, LineFailure::Reason::TooManyCommands);
    EXPECT_EQ(longer.lastFailure().position, 100);

    // The 100 commands are all there is when only the full stop follows.
    LetterContainer saved;
    saved.setRequirePrefix(false);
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

TEST(ContainerPrefix, ALineMustBeginWith9900WhileThePrefixIsRequired)
{
    LetterContainer menus;
    EXPECT_EQ(menus.run("9900AB"), kSuccess);
    EXPECT_EQ(menus.a.executed.size(), 1u);
    EXPECT_EQ(menus.run("AB"), kFailure);
    EXPECT_EQ(menus.lastFailure().reason, LineFailure::Reason::MissingLeadIn);
    EXPECT_EQ(menus.a.executed.size(), 1u);
    EXPECT_EQ(menus.run("9900"), kFailure);
}

TEST(ContainerCapacity, HoldsAtMostTwelveMenus)
{
    LetterMenu letters[13] = {LetterMenu('A'), LetterMenu('B'), LetterMenu('C'), LetterMenu('D'),
        LetterMenu('E'), LetterMenu('F'), LetterMenu('G'), LetterMenu('H'), LetterMenu('I'), LetterMenu('J'),
        LetterMenu('K'), LetterMenu('L'), LetterMenu('M')};
    MultiMenu menus;
    menus.setRequirePrefix(false);
    for (LetterMenu& menu : letters)
        menus.addMenu(&menu);
    EXPECT_EQ(menus.menuCount(), 12);
    EXPECT_EQ(menus.executeLine("L", 1, nullptr), kSuccess);
    EXPECT_EQ(menus.executeLine("M", 1, nullptr), kFailure);
}

class Gs1Container : public testing::Test {
protected:
    void SetUp() override { menus.setRequirePrefix(false); }
    int32_t run(const char* line)
    {
        return menus.executeLine(line, static_cast<int32_t>(std::strlen(line)), nullptr);
    }
    std::string values(DecoderMenu& menu)
    {
        char buffer[8];
        return menu.describeValues(buffer, sizeof buffer) == kSuccess ? buffer : "<failed>";
    }

    Testing::CapturingTrace trace;
    Gs1::AiRegistry registry;
    Gs1MultiMenu menus{&registry, trace};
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

TEST_F(Gs1Container, CountsOneValueItemEachForTheKeyboardAndDebugMenus)
{
    EXPECT_EQ(menus.countValueItems(), 2);
}

} // namespace
} // namespace Zalvoria::Menu
