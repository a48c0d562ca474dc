#include "Session.h"
#include "FormatInput.h"
#include "SettingsStates.h"

#include "support/CapturingTrace.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace Zalvoria::Tool {
namespace {

std::string bytesOf(Session& session)
{
    std::string bytes;
    EXPECT_TRUE(session.saveBytes(bytes).ok());
    return bytes;
}

// Settings as bytes in memory are the settings file: written, they are the file the
// library writes to a path; loaded, they give what a load of that file gives. A
// snapshot, restored, gives them back, and tells two states apart exactly when their
// files differ.
TEST(Session, BytesInMemoryAreTheSettingsFile)
{
    Testing::TempDir dir;
    std::vector<std::vector<std::string>> states;
    for (const StateCase& state : stateCases())
        states.push_back(state.lines);
    for (std::vector<std::string>& lines : randomStates(200))
        states.push_back(std::move(lines));
    std::string previousBytes;
    SettingsSnapshot previous;
    for (size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE("state " + std::to_string(i));
        Session session;
        for (const std::string& line : states[i])
            ASSERT_TRUE(session.execute(line).outcome.ok()) << line;
        const std::string bytes = bytesOf(session);
        const std::string path = dir.path("written.xml");
        ASSERT_TRUE(session.save(path).ok());
        EXPECT_EQ(bytes, Testing::readBytes(path));

        Session fromBytes;
        ASSERT_TRUE(fromBytes.loadBytes(bytes, "written.xml").ok());
        EXPECT_EQ(bytesOf(fromBytes), bytes);
        Session fromFile;
        ASSERT_TRUE(fromFile.load(path).ok());
        EXPECT_EQ(bytesOf(fromFile), bytes);

        SettingsSnapshot snapshot;
        session.engine().takeSnapshot(snapshot);
        Session restored;
        restored.engine().restore(snapshot);
        EXPECT_EQ(bytesOf(restored), bytes);
        if (i > 0) {
            EXPECT_EQ(snapshot.writesSameFileAs(previous), bytes == previousBytes);
        }
        SettingsSnapshot loaded;
        fromBytes.engine().takeSnapshot(loaded);
        EXPECT_TRUE(snapshot.writesSameFileAs(loaded));
        previous = snapshot;
        previousBytes = bytes;
    }

    // What the file leaves out: AIs' own texts under a common one, bytes of an affix
    // after a NUL it holds.
    const struct {
        const char* first;
        const char* second;
    } sameFiles[] = {
        {"GS1AIHDRBK2;K3130K;MNUSAV;K3CK;MNUSAV;GS1AIHDRBK2;K414C4CK;MNUSAV;K5BK;MNUSAV",
            "GS1AIHDRBK2;K414C4CK;MNUSAV;K5BK;MNUSAV"},
        {"PREBK2;K475331K;MNUSAV;K4142004344K;MNUSAV", "PREBK2;K475331K;MNUSAV;K4142K;MNUSAV"},
    };
    for (const auto& pair : sameFiles) {
        SCOPED_TRACE(pair.first);
        Session first;
        Session second;
        ASSERT_TRUE(first.execute(pair.first).outcome.ok());
        ASSERT_TRUE(second.execute(pair.second).outcome.ok());
        ASSERT_EQ(bytesOf(first), bytesOf(second));
        SettingsSnapshot a;
        SettingsSnapshot b;
        first.engine().takeSnapshot(a);
        second.engine().takeSnapshot(b);
        EXPECT_TRUE(a.writesSameFileAs(b));
    }
}

// A file the library loads only in part (here without the keyboard menu's line, so
// that the GS1 menu before it would keep what it read) leaves every setting as it was.
TEST(Session, BytesThatDoNotLoadChangeNothing)
{
    Session source;
    ASSERT_TRUE(source.execute("GS1AIENA3").outcome.ok());
    std::string partial = bytesOf(source);
    const size_t keyboard = partial.find("<KBD");
    partial.erase(keyboard, partial.find('\n', keyboard) + 1 - keyboard);

    Session session;
    const std::string before = bytesOf(session);
    const Outcome loaded = session.loadBytes(partial, "partial.xml");
    EXPECT_FALSE(loaded.ok());
    EXPECT_NE(loaded.why().find("'partial.xml'"), std::string::npos);
    EXPECT_NE(loaded.why().find("<KBD cm=\"ALT\">"), std::string::npos);
    EXPECT_EQ(bytesOf(session), before);

    for (const std::string& junk :
        {std::string(), std::string("hello\n"), std::string("\x89PNG\r\n\0\x1a", 8)}) {
        const Outcome refused = session.loadBytes(junk, "notes.txt");
        EXPECT_FALSE(refused.ok());
        EXPECT_NE(refused.why().find("'notes.txt' is not a complete settings file"), std::string::npos);
        EXPECT_EQ(bytesOf(session), before);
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
        EXPECT_TRUE(input.read(typed, '^', session.settings()));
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
