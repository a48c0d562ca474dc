#include "SettingsBytes.h"
#include "Session.h"

#include "interface/Library.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Zalvoria::Tool {
namespace {

using testing::HasSubstr;

class SettingsBytesTest : public testing::Test {
protected:
    std::string bytesOf(Session& of)
    {
        std::string bytes;
        EXPECT_TRUE(files.save(of.library(), bytes).ok());
        return bytes;
    }

    Testing::TempDir dir;
    SettingsBytes files;
    Session session;
};

TEST_F(SettingsBytesTest, SavesTheBytesTheLibraryWritesAndLoadsThemBack)
{
    ASSERT_TRUE(session.execute("GS1AIENA3;KBDALT1;PREBK2;K475331K;MNUSAV;K02FFK;MNUSAV").outcome.ok());
    ASSERT_TRUE(session.save(dir.path("written.xml")).ok());
    const std::string bytes = bytesOf(session);
    EXPECT_EQ(bytes, Testing::readBytes(dir.path("written.xml")));

    Session other;
    ASSERT_TRUE(files.load(other.library(), bytes, "reader.xml").ok());
    EXPECT_EQ(bytesOf(other), bytes);
}

// A file the library loads only in part (here without the keyboard menu's line, so
// that the GS1 menu before it would keep what it read) leaves every setting as it was.
TEST_F(SettingsBytesTest, BytesThatDoNotLoadChangeNothing)
{
    Session source;
    ASSERT_TRUE(source.execute("GS1AIENA3").outcome.ok());
    std::string partial = bytesOf(source);
    const size_t keyboard = partial.find("<KBD");
    partial.erase(keyboard, partial.find('\n', keyboard) + 1 - keyboard);

    const std::string before = bytesOf(session);
    const Outcome loaded = files.load(session.library(), partial, "partial.xml");
    EXPECT_FALSE(loaded.ok());
    EXPECT_THAT(loaded.why(), HasSubstr("'partial.xml'"));
    EXPECT_THAT(loaded.why(), HasSubstr("<KBD cm=\"ALT\">"));
    EXPECT_EQ(bytesOf(session), before);

    for (const std::string& junk :
        {std::string(), std::string("hello\n"), std::string("\x89PNG\r\n\0\x1a", 8)}) {
        const Outcome refused = files.load(session.library(), junk, "notes.txt");
        EXPECT_FALSE(refused.ok());
        EXPECT_THAT(refused.why(), HasSubstr("'notes.txt' is not a complete settings file"));
        EXPECT_EQ(bytesOf(session), before);
    }
}

} // namespace
} // namespace Zalvoria::Tool
