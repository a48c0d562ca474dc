#include "SettingsStates.h"

#include "support/ByteEntry.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace Zalvoria::Tool {
namespace {

using testing::ElementsAre;

// The lines of `state`, executed on a fresh library and on one whose settings differ
// everywhere, write the state's file byte for byte.
void expectReproduced(Session& state, const LineFits& fits = {})
{
    const std::string expected = fileOf(state);
    const SettingsLines plan(state.settings(), fits);
    EXPECT_THAT(plan.unreproducible(), testing::IsEmpty());
    ASSERT_FALSE(plan.lines().empty());
    EXPECT_EQ(plan.lines().front().line, "GS1DFT;PRECA2;SUFCA2;KBDDFT;DBGDFT");
    for (const PlannedLine& planned : plan.lines())
        EXPECT_TRUE(planned.fits) << planned.line;

    Session fresh;
    executeAll(plan, fresh);
    EXPECT_EQ(fileOf(fresh), expected);

    Session elsewhere;
    for (const char* line :
        {"GS1AIENA0;GS1ENA0;GS1FNCENA0;KBDALT1;DBGWRNSAME1", "GS1ORDBK2;K30312C3231K;MNUSAV",
            "GS1FNCBK2;K2AK;MNUSAV", "GS1AIHDRBK2;K3231K;MNUSAV;K7BK;MNUSAV",
            "GS1AISPRBK2;K414C4CK;MNUSAV;K3AK;MNUSAV", "GS1AITRLBK2;K3137K;MNUSAV;K7DK;MNUSAV",
            "PREBK2;K414C4CK;MNUSAV;K5EK;MNUSAV", "SUFBK2;K49444DK;MNUSAV;K24K;MNUSAV"})
        ASSERT_TRUE(elsewhere.execute(line).outcome.ok()) << line;
    executeAll(plan, elsewhere);
    EXPECT_EQ(fileOf(elsewhere), expected);
}

TEST(SettingsLines, ReproduceEachStateByteForByte)
{
    for (size_t i = 0; i < stateCases().size(); ++i) {
        const StateCase& state = stateCases()[i];
        SCOPED_TRACE("case " + std::to_string(i) + ": " + state.what);
        Session session;
        for (const std::string& line : state.lines)
            ASSERT_TRUE(session.execute(line).outcome.ok()) << line;
        expectReproduced(session);
    }
}

// Every AI of the registry with one text: lists of at most 100 bytes, in several lines.
TEST(SettingsLines, SplitTheAisOfOneTextIntoListsOfOneByteEntry)
{
    Session session;
    const SettingsView settings = session.settings();
    std::string all;
    for (int32_t i = 0; i < settings.aiCount(); ++i)
        all += (i > 0 ? "," : "") + std::to_string(settings.ai(i).value);
    for (size_t start = 0; start < all.size();) {
        size_t end = start + 100 < all.size() ? all.rfind(',', start + 100) : all.size();
        ASSERT_TRUE(
            session.execute(textLine("GS1AISPRBK2", all.substr(start, end - start), run30(40))).outcome.ok());
        start = end + 1;
    }
    const SettingsLines plan(session.settings());
    // The restore line, then the separators.
    ASSERT_GT(plan.lines().size(), 3u);
    for (size_t i = 1; i < plan.lines().size(); ++i)
        EXPECT_THAT(plan.lines()[i].line, testing::StartsWith("GS1AISPRBK2;K"));
    expectReproduced(session);
}

// Lines that would not fit are split where a list allows; a line that cannot be split
// further is marked.
TEST(SettingsLines, SplitListsAndValueCommandsToFit)
{
    Session session;
    for (const std::string& line : {std::string("GS1ENA0;GS1AIENA3;GS1FNCENA2;GS1GTINENA1;KBDALT2"),
             textLine("GS1AIHDRBK2", "01,10,17,21,11,13,15", "["), textLine("SUFBK2", "GS1,QRC,PDF", "X")})
        ASSERT_TRUE(session.execute(line).outcome.ok());
    const LineFits upTo44 = [](const std::string& line) { return line.size() <= 44; };
    const SettingsLines plan(session.settings(), upTo44);
    std::vector<std::string> lines;
    for (const PlannedLine& planned : plan.lines()) {
        lines.push_back(planned.line);
        EXPECT_TRUE(planned.fits) << planned.line;
    }
    // The AIs in the registry's order: 11, 13, 15, 17, 10, 21, 01.
    EXPECT_THAT(lines,
        ElementsAre("GS1DFT;PRECA2;SUFCA2;KBDDFT;DBGDFT", "GS1ENA0;GS1AIENA3;GS1FNCENA2;GS1GTINENA1",
            "KBDALT2", "GS1AIHDRBK2;K31312C3133K;MNUSAV;K5BK;MNUSAV",
            "GS1AIHDRBK2;K31352C3137K;MNUSAV;K5BK;MNUSAV", "GS1AIHDRBK2;K31302C3231K;MNUSAV;K5BK;MNUSAV",
            "GS1AIHDRBK2;K31K;MNUSAV;K5BK;MNUSAV", "SUFBK2;K4753312C515243K;MNUSAV;K58K;MNUSAV",
            "SUFBK2;K504446K;MNUSAV;K58K;MNUSAV"));
    expectReproduced(session, upTo44);

    // Nothing splits a line of one command, or a text command with a list of one.
    const SettingsLines tight(session.settings(), [](const std::string& line) { return line.size() <= 10; });
    for (const PlannedLine& planned : tight.lines())
        EXPECT_EQ(planned.fits, planned.line.size() <= 10) << planned.line;
    EXPECT_EQ(tight.lines().at(1).line, "GS1ENA0");
    EXPECT_EQ(tight.lines().at(3).line, "GS1FNCENA2");
}

TEST(SettingsLines, SayWhatEachLineSets)
{
    Session session;
    for (const std::string& line : {std::string("GS1AIENA3;KBDALT1"), textLine("GS1AIHDRBK2", "01,3103", "["),
             "GS1ORDBK2;" + entry("17,10"), textLine("PREBK2", "GS1", "\x02"),
             textLine("SUFBK2", "ALL", "\r\n"),
             textLine("SUFBK2", "QRC",
                 "\xFF"
                 "AIM")})
        ASSERT_TRUE(session.execute(line).outcome.ok());
    const SettingsLines plan(session.settings());
    std::vector<std::vector<std::string>> sets;
    for (const PlannedLine& planned : plan.lines())
        sets.push_back(planned.sets);
    EXPECT_THAT(sets,
        ElementsAre(
            ElementsAre("restores every default: the GS1 settings, every prefix and suffix, the keyboard "
                        "and debug settings"),
            ElementsAre(
                "GS1AIENA3: AIs as XML elements", "KBDALT1: keyboard setting 1; no output depends on it"),
            ElementsAre("the AI order list: 17, 10"), ElementsAre("the header of AIs 310n and 01: \"[\""),
            ElementsAre("the prefix of GS1 data: \"<STX>\""),
            ElementsAre("the suffix of GS1, IDM and PDF data: \"<CR><LF>\""),
            ElementsAre("the suffix of QRC data: the AIM marker, replaced by the AIM identifier")));
}

// What only a settings file holds is named and left at its default; the rest is
// reproduced.
TEST(SettingsLines, LeaveOutWhatOnlyAFileHolds)
{
    Testing::TempDir dir;
    Session source;
    ASSERT_TRUE(source.execute(textLine("GS1AITRLBK2", "10", "]")).outcome.ok());
    std::string file = fileOf(source);
    std::string longOrder;
    for (int ai = 7001; ai <= 7030; ++ai)
        longOrder += (ai > 7001 ? "," : "") + std::to_string(ai);
    std::string hex;
    for (const unsigned char c : longOrder) {
        static const char digits[] = "0123456789ABCDEF";
        hex += digits[c >> 4];
        hex += digits[c & 0x0F];
    }
    const auto replace = [&file](const std::string& from, const std::string& to) {
        const size_t at = file.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        file.replace(at, from.size(), to);
    };
    const std::string withDefaults = file;
    replace("<KBD cm=\"ALT\">0</KBD>", "<KBD cm=\"ALT\">7</KBD>");
    replace("<GS1 cm=\"AIENA\">2</GS1>", "<GS1 cm=\"AIENA\">9</GS1>");
    replace("<GS1 cm=\"ORDBK2\"></GS1>", "<GS1 cm=\"ORDBK2\">" + hex + "</GS1>");
    Testing::writeBytes(dir.path("file.xml"), file);

    Session loaded;
    ASSERT_TRUE(loaded.load(dir.path("file.xml")).ok());
    ASSERT_EQ(fileOf(loaded), file);
    const SettingsLines plan(loaded.settings());
    ASSERT_EQ(plan.unreproducible().size(), 3u);
    EXPECT_EQ(plan.unreproducible()[0].setting, "GS1AIENA");
    EXPECT_EQ(
        plan.unreproducible()[0].why, "its value 9 is outside 0 to 3, which only a settings file holds");
    EXPECT_EQ(plan.unreproducible()[1].setting, "KBDALT");
    EXPECT_EQ(plan.unreproducible()[2].setting, "GS1ORDBK2");
    EXPECT_EQ(plan.unreproducible()[2].why,
        "the order list of 30 AIs is a text of 149 bytes, and one byte entry holds at most 100");
    Session fresh;
    executeAll(plan, fresh);
    EXPECT_EQ(fileOf(fresh), withDefaults);
}

// Random states of values, texts, the order list and affixes, each reproduced.
TEST(SettingsLines, ReproduceRandomStates)
{
    const std::vector<std::vector<std::string>> states = randomStates(200);
    for (size_t round = 0; round < states.size(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Session session;
        for (const std::string& line : states[round])
            ASSERT_TRUE(session.execute(line).outcome.ok()) << line;
        expectReproduced(session);
    }
}

} // namespace
} // namespace Zalvoria::Tool
