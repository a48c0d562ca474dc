#include "interface/Library.h"
#include "interface/Result.h"
#include "support/CapturingTrace.h"
#include "support/MenuProtocol.h"
#include "support/TempDir.h"

#include <zalmenu/zalmenu.h>

#include <gtest/gtest.h>

#include <memory>

namespace Zalvoria {
namespace {

class LibraryTest : public testing::Test {
protected:
    std::string keyboardValues() { return Testing::valuesOf(library->menus().keyboardMenu()); }

    Testing::CapturingTrace trace;
    std::unique_ptr<Library> library = std::make_unique<Library>(trace);
};

TEST_F(LibraryTest, RefusesAbsentAndEmptyLines)
{
    EXPECT_EQ(library->executeCommand(nullptr), kFailure);
    EXPECT_EQ(library->executeCommand(""), kFailure);
}

TEST_F(LibraryTest, TakesLinesWithoutThe9900LeadIn)
{
    // The lead-in is not required here, so "9900" is offered as a command and refused.
    EXPECT_EQ(library->executeCommand("9900KBDALT1"), kFailure);
    EXPECT_EQ(keyboardValues(), "0,0");
    EXPECT_EQ(library->executeCommand("KBDALT1"), kSuccess);
    EXPECT_EQ(keyboardValues(), "0,1");
}

TEST_F(LibraryTest, AFinalFullStopSavesNothingThroughTheExportedCall)
{
    EXPECT_EQ(library->executeCommand("KBDALT2."), kSuccess);
    EXPECT_EQ(keyboardValues(), "0,2");
}

TEST_F(LibraryTest, KeepsTheCommandsBeforeTheOneThatFailed)
{
    EXPECT_EQ(library->executeCommand("KBDALT1;KBDALT9"), kFailure);
    EXPECT_EQ(keyboardValues(), "0,1");
}

TEST_F(LibraryTest, WritesAndLoadsTheSettingsFile)
{
    Testing::TempDir dir;
    const std::string path = dir.path("settings.xml");
    ASSERT_EQ(library->executeCommand("KBDALT2"), kSuccess);
    ASSERT_EQ(library->writeToFile(path.c_str()), kSuccess);
    ASSERT_EQ(library->executeCommand("KBDDFT"), kSuccess);
    EXPECT_EQ(library->loadFromFile(dir.path("missing.xml").c_str()), kFailure);
    EXPECT_EQ(keyboardValues(), "0,0");
    EXPECT_EQ(library->loadFromFile(path.c_str()), kSuccess);
    EXPECT_EQ(keyboardValues(), "0,2");
    EXPECT_EQ(library->loadFromFile(nullptr), kFailure);
    EXPECT_EQ(library->writeToFile(nullptr), kFailure);
}

TEST_F(LibraryTest, ReportsItsCounts)
{
    EXPECT_EQ(library->itemCount(), 2);
}

// The exported functions work on the library's own instance.
TEST(ExportedFunctions, ReportTheCountsAndExecuteLines)
{
    EXPECT_EQ(ZalMenuItemCount(), 2);
    EXPECT_EQ(ZalMenuAffixCharCountMax(), 30);
    EXPECT_EQ(ZalMenuAiAffixCharCountMax(), 30);
    EXPECT_EQ(ZalMenuFncUserDefinedCharCountMax(), 30);
    EXPECT_EQ(ZalMenuExecuteCommand(nullptr), 1);
    EXPECT_EQ(ZalMenuExecuteCommand("KBDALT1;KBDDFT"), 0);
    EXPECT_EQ(&loadedLibrary(), &loadedLibrary());
}

} // namespace
} // namespace Zalvoria
