// A test program of its own, linked with the open counter, which takes the place of
// open() and openat(): a load reads the settings file through one open, and a change
// as the page makes it, in memory, opens none.
#include "ChangeList.h"
#include "Session.h"
#include "SettingLine.h"

#include "support/FileCallCounter.h"
#include "support/TempDir.h"

#include <zalmenu/zalmenu.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Zalvoria::Testing::OpenScope;
using Zalvoria::Testing::TempDir;

TEST(FileCalls, ALoadOpensTheSettingsFileOnce)
{
    TempDir dir;
    const std::string path = dir.path("settings.xml");
    ASSERT_EQ(ZalMenuExecuteCommand("GS1AIENA3;PREBK2;K475331K;MNUSAV;K41K;MNUSAV;KBDALT2"), 0);
    ASSERT_EQ(ZalMenuWriteToFile(path.c_str(), nullptr), 0);
    const OpenScope opens;
    EXPECT_EQ(ZalMenuLoadFromFile(path.c_str()), 0);
    EXPECT_EQ(opens.count(), 1u);
}

// A change, one that fails, a change back and the lines they make, at the default
// settings and at settings loaded from a file.
TEST(FileCalls, APageChangeOpensNoFile)
{
    TempDir dir;
    const std::string path = dir.path("settings.xml");
    ASSERT_EQ(
        ZalMenuExecuteCommand("GS1DFT;GS1AITRLBK2;K414C4CK;MNUSAV;K5DK;MNUSAV;GS1ORDBK2;K3031K;MNUSAV"), 0);
    ASSERT_EQ(ZalMenuWriteToFile(path.c_str(), nullptr), 0);
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "loaded" : "default");
        Zalvoria::Tool::Session session;
        if (loaded) {
            ASSERT_TRUE(session.load(path).ok());
        }
        Zalvoria::Tool::ChangeList changes;
        changes.restart(session.engine());
        const OpenScope opens;
        for (const char* value : {"3", "9", "2"}) {
            std::string line;
            if (Zalvoria::Tool::settingLine(session.settings(), "GS1AIENA", value, line).ok())
                changes.apply(session, "GS1AIENA", line);
        }
        EXPECT_EQ(changes.lines().size(), 0u);
        EXPECT_EQ(opens.count(), 0u);
    }
}

} // namespace
