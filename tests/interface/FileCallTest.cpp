// A test program of its own, linked with the open counter, which takes the place of
// open() and openat(): a load reads the settings file through one open.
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

} // namespace
