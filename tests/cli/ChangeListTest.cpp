#include "ChangeList.h"
#include "SettingLine.h"
#include "SettingsLines.h"
#include "SettingsReport.h"

#include "interface/Library.h"
#include "support/CapturingTrace.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Zalvoria::Tool {
namespace {

class ChangeListTest : public testing::Test {
protected:
    void SetUp() override { changes.restart(session.engine()); }

    static std::string bytesOf(Session& of)
    {
        std::string bytes;
        EXPECT_TRUE(of.saveBytes(bytes).ok());
        return bytes;
    }

    // The lines executed on a library that starts where the list started give the
    // session's settings.
    void expectLinesReproduce(const std::string& start)
    {
        Session replay;
        ASSERT_TRUE(replay.loadBytes(start, "start.xml").ok());
        for (const std::string& line : changes.lines()) {
            SCOPED_TRACE(line);
            ASSERT_TRUE(replay.execute(line).outcome.ok());
        }
        EXPECT_EQ(bytesOf(replay), bytesOf(session));
    }

    Session session;
    ChangeList changes;
};

struct Step {
    const char* key;
    const char* line;
};

struct ChangeCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> lines;
};

const char kHeaderAllBracket[] = "GS1AIHDRBK2;K414C4CK;MNUSAV;K5BK;MNUSAV";
const char kHeader10Angle[] = "GS1AIHDRBK2;K3130K;MNUSAV;K3CK;MNUSAV";
const char kHeader10Cleared[] = "GS1AIHDRCL2;K3130K;MNUSAV";

TEST_F(ChangeListTest, KeepsTheLastChangeOfEachSettingWhereThatGivesTheSameSettings)
{
    const ChangeCase cases[] = {
        /* 0*/ {"one change each", {{"GS1AIENA", "GS1AIENA3"}, {"KBDALT", "KBDALT1"}}, {"GS1AIENA3;KBDALT1"}},
        /* 1*/
        {"a setting changed again",
            {{"GS1AIENA", "GS1AIENA3"}, {"KBDALT", "KBDALT1"}, {"GS1AIENA", "GS1AIENA0"}},
            {"KBDALT1;GS1AIENA0"}},
        /* 2*/ {"back where it started", {{"GS1AIENA", "GS1AIENA3"}, {"GS1AIENA", "GS1AIENA2"}}, {}},
        /* 3*/
        {"a text changed again",
            {{"PREBK2 GS1", "PREBK2;K475331K;MNUSAV;K02K;MNUSAV"},
                {"PREBK2 GS1", "PREBK2;K475331K;MNUSAV;K03K;MNUSAV"}},
            {"PREBK2;K475331K;MNUSAV;K03K;MNUSAV"}},
        // Setting AI 10's header empties the common one; emptying AI 10's again does
        // not bring the common one back, so every change stays.
        /* 4*/
        {"changes that act on each other",
            {{"GS1AIHDRBK2 ALL", kHeaderAllBracket}, {"GS1AIHDRBK2 10", kHeader10Angle},
                {"GS1AIHDRBK2 10", kHeader10Cleared}},
            {std::string(kHeaderAllBracket) + ";" + kHeader10Angle + ";" + kHeader10Cleared}},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        session.engine().execute("GS1DFT;KBDDFT;PRECA2");
        const std::string start = bytesOf(session);
        changes.restart(session.engine());
        for (const Step& step : c.steps)
            ASSERT_TRUE(changes.apply(session, step.key, step.line).outcome.ok()) << step.line;
        EXPECT_EQ(changes.lines(), c.lines);
        expectLinesReproduce(start);
    }
}

TEST_F(ChangeListTest, ALineThatFailsChangesNothing)
{
    ASSERT_TRUE(changes.apply(session, "GS1AIENA", "GS1AIENA3").outcome.ok());
    const std::string before = bytesOf(session);
    // Its first command was executed before the second failed.
    const LineOutcome failed = changes.apply(session, "KBDALT", "KBDALT1;KBDALT9");
    EXPECT_FALSE(failed.outcome.ok());
    EXPECT_NE(failed.outcome.why().find("KBDALT9"), std::string::npos);
    EXPECT_EQ(bytesOf(session), before);
    EXPECT_EQ(changes.lines(), std::vector<std::string>{"GS1AIENA3"});
}

// Thirty texts of five commands each need two lines of at most 100 commands.
TEST_F(ChangeListTest, SplitsTheChangesIntoLinesThatTheLibraryExecutes)
{
    const std::string start = bytesOf(session);
    const SettingsView settings = session.settings();
    for (int32_t i = 0; i < 30; ++i) {
        const std::string key = "GS1AITRLBK2 " + aiName(settings, settings.ai(i).value);
        std::string line;
        ASSERT_TRUE(settingLine(settings, key, "]", line).ok()) << key;
        ASSERT_TRUE(changes.apply(session, key, line).outcome.ok()) << line;
    }
    const std::vector<std::string> lines = changes.lines();
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines)
        EXPECT_LE(std::count(line.begin(), line.end(), ';') + 1, 100);
    expectLinesReproduce(start);
}

// Menu codes the reader scanned change the settings before the list hears of them.
TEST_F(ChangeListTest, RecordsWhatScannedLinesChanged)
{
    const std::string start = bytesOf(session);
    ASSERT_TRUE(changes.apply(session, "GS1AIENA", "GS1AIENA3").outcome.ok());
    ASSERT_TRUE(session.executeScanned("9900KBDALT1").outcome.ok());
    changes.record(session.engine(), "9900KBDALT1", "KBDALT1");
    EXPECT_EQ(changes.lines(), std::vector<std::string>{"GS1AIENA3;KBDALT1"});
    // The same code again changes nothing, and the list stays as it was.
    ASSERT_TRUE(session.executeScanned("9900KBDALT1").outcome.ok());
    changes.record(session.engine(), "9900KBDALT1", "KBDALT1");
    EXPECT_EQ(changes.lines(), std::vector<std::string>{"GS1AIENA3;KBDALT1"});
    expectLinesReproduce(start);

    // Refused at its second command, the line kept its first: the lines then restore
    // every default and give every setting.
    ASSERT_FALSE(session.executeScanned("9900GS1FNCENA2;KBDALT9").outcome.ok());
    changes.record(session.engine(), "9900GS1FNCENA2;KBDALT9", "GS1FNCENA2;KBDALT9");
    EXPECT_EQ(changes.lines(),
        std::vector<std::string>{SettingsLines::restoreLine() + ";GS1AIENA3;GS1FNCENA2;KBDALT1"});
    expectLinesReproduce(start);
    // A change made after them goes after them.
    ASSERT_TRUE(changes.apply(session, "KBDALT", "KBDALT2").outcome.ok());
    expectLinesReproduce(start);
}

TEST_F(ChangeListTest, StartsOverFromALoadedFile)
{
    ASSERT_TRUE(changes.apply(session, "KBDALT", "KBDALT2").outcome.ok());
    Session source;
    ASSERT_TRUE(source.execute("GS1AIENA1").outcome.ok());
    const std::string file = bytesOf(source);
    ASSERT_TRUE(session.loadBytes(file, "reader.xml").ok());
    changes.restart(session.engine());
    EXPECT_TRUE(changes.lines().empty());
    ASSERT_TRUE(changes.apply(session, "GS1AIENA", "GS1AIENA3").outcome.ok());
    EXPECT_EQ(changes.lines(), std::vector<std::string>{"GS1AIENA3"});
    expectLinesReproduce(file);
}

} // namespace
} // namespace Zalvoria::Tool
