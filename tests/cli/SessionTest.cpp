#include "Session.h"
#include "FormatInput.h"

#include "interface/Library.h"
#include "support/CapturingTrace.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace Zalvoria::Tool {
namespace {

// The settings text is the file the library writes, at the defaults and after changes.
TEST(Session, SettingsTextIsTheFileALoadTakes)
{
    Testing::TempDir dir;
    Session session;
    for (const char* line :
        {"KBDALT1", "GS1AIHDRBK2;K3130K;MNUSAV;K5BK;MNUSAV;PREBK2;K414C4CK;MNUSAV;K0AK;MNUSAV",
            "GS1ORDBK2;K31372C3130K;MNUSAV;GS1FNCBK2;K0DK;MNUSAV"}) {
        SCOPED_TRACE(line);
        std::string text;
        ASSERT_TRUE(session.settingsText(text).ok());
        const std::string path = dir.path("written.xml");
        ASSERT_TRUE(session.save(path).ok());
        EXPECT_EQ(text, Testing::readBytes(path));
        ASSERT_TRUE(session.execute(line).outcome.ok());
    }
}

TEST(Session, CollectsTheTraceInsteadOfWritingIt)
{
    Session session;
    const LineOutcome result = session.execute("XYZ");
    EXPECT_FALSE(result.outcome.ok());
    EXPECT_EQ(result.outcome.why(), "'XYZ' at column 1: no menu knows it");
    EXPECT_EQ(session.takeTrace(), "Failed in mMenuCommand.Search() for XYZ\r\n");
    EXPECT_EQ(session.takeTrace(), "");
}

// Data led by an AIM identifier sets it for its own request only; a fixed one wins.
TEST(Session, TakesTheAimIdentifierOfTheData)
{
    Session session;
    ASSERT_TRUE(session.execute("PREBK2;K475331K;MNUSAV;KFF41494DK;MNUSAV").outcome.ok());
    FormatInput input;
    std::string_view output;
    const auto format = [&](const char* typed) {
        EXPECT_TRUE(input.read(typed, '^', session.library().registry()));
        EXPECT_TRUE(session.format(input, output));
        return std::string(output);
    };
    EXPECT_EQ(format("]C10104912345678904"), "]C1(01)04912345678904");
    EXPECT_EQ(format("0104912345678904"), "(01)04912345678904");
    EXPECT_EQ(format("]e0(10)A"), "]e0(10)A");
    session.setFixedAimId("Q3");
    EXPECT_EQ(format("]e0(10)A"), "]Q3(10)A");
    EXPECT_EQ(format("(10)A"), "]Q3(10)A");
}

} // namespace
} // namespace Zalvoria::Tool
