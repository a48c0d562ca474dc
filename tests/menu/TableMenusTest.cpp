#include "menu/Gs1DebugMenu.h"
#include "menu/KeyboardMenu.h"
#include "support/CapturingTrace.h"
#include "util/Result.h"

#include <gtest/gtest.h>

namespace Zalvoria::Menu {
namespace {

std::string describe(DecoderMenu& menu)
{
    char buffer[8];
    return menu.describeValues(buffer, sizeof buffer) == kSuccess ? buffer : "<failed>";
}

int32_t execute(DecoderMenu& menu, const char* command)
{
    menu.setExecute(true);
    return menu.doCommand(nullptr, 0, command);
}

TEST(KeyboardMenu, SetsAltWithinItsMaximumAndRestoresTheDefault)
{
    KeyboardMenu menu;
    EXPECT_EQ(describe(menu), "0,0");
    EXPECT_EQ(execute(menu, "KBDALT2"), kSuccess);
    EXPECT_EQ(describe(menu), "0,2");
    EXPECT_EQ(execute(menu, "KBDALT3"), kFailure);
    EXPECT_EQ(describe(menu), "0,2");
    EXPECT_EQ(execute(menu, "KBDDFT"), kSuccess);
    EXPECT_EQ(describe(menu), "0,0");
    EXPECT_EQ(menu.countValueItems(), 1);
}

TEST(KeyboardMenu, CheckingACommandChangesNothing)
{
    KeyboardMenu menu;
    char echo[16];
    menu.setExecute(false);
    EXPECT_EQ(menu.doCommand(echo, sizeof echo, "KBDALT1;KBDDFT"), kSuccess);
    EXPECT_STREQ(echo, "KBDALT1");
    EXPECT_EQ(describe(menu), "0,0");
}

TEST(KeyboardMenu, RestoreDefaultsAlsoReenablesExecution)
{
    KeyboardMenu menu;
    execute(menu, "KBDALT1");
    menu.setExecute(false);
    menu.restoreDefaults();
    EXPECT_EQ(describe(menu), "0,0");
    EXPECT_EQ(menu.doCommand(nullptr, 0, "KBDALT2"), kSuccess);
    EXPECT_EQ(describe(menu), "0,2");
}

class DebugMenuTest : public testing::Test {
protected:
    Testing::CapturingTrace trace;
    Gs1DebugMenu menu{trace};
};

TEST_F(DebugMenuTest, TracesTheCheckWithTheRestOfTheLineAndTheExecutionWithTheCommand)
{
    char echo[32];
    menu.setExecute(false);
    ASSERT_EQ(menu.doCommand(echo, sizeof echo, "DBGWRNSAME1;KBDALT1"), kSuccess);
    EXPECT_STREQ(echo, "DBGWRNSAME1");
    EXPECT_EQ(describe(menu), "0,0");
    EXPECT_EQ(trace.take(),
        "Succeeded in mMenuCommand.Search() for DBGWRNSAME1;KBDALT1\r\n"
        "Succeededin Gs1DebugMenu::doCommand() for DBGWRNSAME1;KBDALT1\r\n");

    ASSERT_EQ(execute(menu, echo), kSuccess);
    EXPECT_EQ(describe(menu), "0,1");
    EXPECT_EQ(trace.take(),
        "Succeeded in mMenuCommand.Search() for DBGWRNSAME1\r\n"
        "Succeededin Gs1DebugMenu::doCommand() for DBGWRNSAME1\r\n");
}

TEST_F(DebugMenuTest, TracesARefusedCommandOnce)
{
    EXPECT_EQ(execute(menu, "DBGWRNSAME2"), kFailure);
    EXPECT_EQ(trace.take(), "Failed in mMenuCommand.Search() for DBGWRNSAME2\r\n");
    EXPECT_EQ(describe(menu), "0,0");
}

TEST_F(DebugMenuTest, TracesAnEchoThatDoesNotFitWithTheRecognisedCommand)
{
    char echo[8];
    menu.setExecute(true);
    EXPECT_EQ(menu.doCommand(echo, sizeof echo, "DBGWRNSAME1;X"), kFailure);
    EXPECT_EQ(trace.take(),
        "Succeeded in mMenuCommand.Search() for DBGWRNSAME1;X\r\n"
        "Failed in StringUtil::Copy() for DBGWRNSAME1\r\n");
    EXPECT_EQ(describe(menu), "0,0");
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
    EXPECT_EQ(describe(menu), "0,0");
    EXPECT_EQ(menu.countValueItems(), 1);
}

} // namespace
} // namespace Zalvoria::Menu
