#include "interface/Result.h"
#include "menu/Gs1DebugMenu.h"
#include "menu/KeyboardMenu.h"
#include "support/CapturingTrace.h"
#include "support/MenuProtocol.h"

#include <gtest/gtest.h>

namespace Zalvoria::Menu {
namespace {

using Testing::check;
using Testing::execute;
using Testing::valuesOf;

TEST(KeyboardMenu, SetsAltWithinItsMaximumAndRestoresTheDefault)
{
    KeyboardMenu menu;
    EXPECT_EQ(valuesOf(menu), "0,0");
    EXPECT_EQ(execute(menu, "KBDALT2"), kSuccess);
    EXPECT_EQ(valuesOf(menu), "0,2");
    EXPECT_EQ(execute(menu, "KBDALT3"), kFailure);
    EXPECT_EQ(valuesOf(menu), "0,2");
    EXPECT_EQ(execute(menu, "KBDDFT"), kSuccess);
    EXPECT_EQ(valuesOf(menu), "0,0");
    EXPECT_EQ(menu.countValueItems(), 1);
    execute(menu, "KBDALT1");
    menu.restoreDefaults();
    EXPECT_EQ(valuesOf(menu), "0,0");
}

// The check says which characters the command takes and why a command the table
// knows is not taken; it changes nothing.
TEST(KeyboardMenu, CheckingACommandChangesNothing)
{
    KeyboardMenu menu;
    EXPECT_EQ(check(menu, "KBDALT1;KBDDFT"), "KBDALT1");
    EXPECT_EQ(valuesOf(menu), "0,0");
    const struct {
        const char* text;
        Refusal hint;
        int32_t length;
    } cases[] = {
        /* 0*/ {"KBDALT3", Refusal::AboveMaximum, 7},
        /* 1*/ {"KBDALT", Refusal::NoValue, 6},
        /* 2*/ {"KBDALTX", Refusal::NoValue, 6},
        /* 3*/ {"KBDXYZ", Refusal::None, 0},
        /* 4*/ {"GS1ALT1", Refusal::None, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CommandAnswer answer = menu.checkCommand(c.text);
        EXPECT_EQ(answer.kind, CommandAnswer::Kind::NotMine);
        EXPECT_EQ(answer.why, c.hint);
        EXPECT_EQ(answer.length, c.length);
    }
    EXPECT_EQ(valuesOf(menu), "0,0");
}

class DebugMenuTest : public testing::Test {
protected:
    Testing::CapturingTrace trace;
    Gs1DebugMenu menu{trace};
};

TEST_F(DebugMenuTest, TracesTheCheckWithTheRestOfTheLineAndTheExecutionWithTheCommand)
{
    ASSERT_EQ(check(menu, "DBGWRNSAME1;KBDALT1"), "DBGWRNSAME1");
    EXPECT_EQ(valuesOf(menu), "0,0");
    EXPECT_EQ(trace.take(),
        "Succeeded in mMenuCommand.Search() for DBGWRNSAME1;KBDALT1\r\n"
        "Succeededin Gs1DebugMenu::doCommand() for DBGWRNSAME1;KBDALT1\r\n");

    ASSERT_EQ(execute(menu, "DBGWRNSAME1"), kSuccess);
    EXPECT_EQ(valuesOf(menu), "0,1");
    EXPECT_EQ(trace.take(),
        "Succeeded in mMenuCommand.Search() for DBGWRNSAME1\r\n"
        "Succeededin Gs1DebugMenu::doCommand() for DBGWRNSAME1\r\n");
}

TEST_F(DebugMenuTest, TracesARefusedCommandOnce)
{
    EXPECT_EQ(check(menu, "DBGWRNSAME2"), "<not mine>");
    EXPECT_EQ(trace.take(), "Failed in mMenuCommand.Search() for DBGWRNSAME2\r\n");
    EXPECT_EQ(execute(menu, "DBGWRNSAME2"), kFailure);
    EXPECT_EQ(trace.take(), "Failed in mMenuCommand.Search() for DBGWRNSAME2\r\n");
    EXPECT_EQ(valuesOf(menu), "0,0");
}

TEST_F(DebugMenuTest, TracesTheCommandTextAsDataNotAsAFormat)
{
    EXPECT_EQ(execute(menu, "%s%n%x"), kFailure);
    EXPECT_EQ(trace.take(), "Failed in mMenuCommand.Search() for %s%n%x\r\n");
}

TEST_F(DebugMenuTest, DefaultsRestoreWarnSame)
{
    execute(menu, "DBGWRNSAME1");
    execute(menu, "DBGDFT");
    EXPECT_EQ(valuesOf(menu), "0,0");
    EXPECT_EQ(menu.countValueItems(), 1);
}

} // namespace
} // namespace Zalvoria::Menu
