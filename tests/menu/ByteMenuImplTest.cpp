#include "menu/ByteMenuImpl.h"
#include "interface/Result.h"
#include "support/MenuProtocol.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace Zalvoria::Menu {
namespace {

constexpr int32_t kCapacity = 100;
constexpr int32_t kGuard = 4;
constexpr char kGuardByte = '\x5A';

// An entry with a capacity of 100 bytes and two digits per byte, as both owners build
// it, over buffers that carry guard bytes behind their capacity.
class ByteMenuTest : public testing::Test {
protected:
    ByteMenuTest()
    {
        std::memset(collect, kGuardByte, sizeof collect);
        std::memset(committed, kGuardByte, sizeof committed);
        entry.startEntry();
    }

    void TearDown() override
    {
        for (int32_t i = kCapacity; i < kCapacity + kGuard; ++i) {
            EXPECT_EQ(collect[i], kGuardByte) << "collect guard " << i;
            EXPECT_EQ(committed[i], kGuardByte) << "committed guard " << i;
        }
    }

    int32_t execute(const char* command) { return Testing::execute(entry, command); }
    std::string check(const char* text) { return Testing::check(entry, text); }

    std::string collected() const
    {
        return std::string(collect, static_cast<size_t>(entry.collectedLength()));
    }
    std::string committedBytes() const
    {
        return std::string(entry.committed(), static_cast<size_t>(entry.committedLength()));
    }

    char collect[kCapacity + kGuard];
    char committed[kCapacity + kGuard];
    ByteMenuImpl entry{collect, committed, kCapacity, 2};
};

TEST_F(ByteMenuTest, CheckingNamesTheCommandAndChangesNothing)
{
    execute("K41K");
    struct Case {
        const char* text;
        const char* taken;
    } cases[] = {
        /* 0*/ {"K4142K", "K4142K"},
        /* 1*/ {"K4142K;MNUSAV", "K4142K"},
        /* 2*/ {"KZZK", "KZZK"},
        /* 3*/ {"KK", "KK"},
        /* 4*/ {"MNUSAV", "MNUSAV"},
        /* 5*/ {"MNUSAVX", "MNUSAV"},
        /* 6*/ {"MNUABT;K41K", "MNUABT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(check(c.text), c.taken);
        EXPECT_EQ(entry.getState(), ByteMenuImpl::Collecting);
        EXPECT_EQ(collected(), "A");
        EXPECT_EQ(entry.committedLength(), 0);
    }
}

// An entry that cannot be applied is refused when checked, with its reason.
TEST_F(ByteMenuTest, RefusesWhatIsNoEntryCommandOrCannotBeApplied)
{
    for (const char* text : {"K4142", "k4142K", "K", "", "MNUSA", "mnusav", "XK41K", "KBDALT1"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(check(text), "<not mine>");
        EXPECT_EQ(execute(text), kFailure);
    }
    EXPECT_EQ(entry.checkCommand(nullptr).kind, CommandAnswer::Kind::NotMine);
    const struct {
        std::string text;
        CommandAnswer::Kind kind;
        Refusal why;
    } refusals[] = {
        /* 0*/ {"K414K", CommandAnswer::Kind::Refused, Refusal::OddHexDigits},
        /* 1*/ {"K" + std::string(202, '3') + "K", CommandAnswer::Kind::Refused, Refusal::EntryTooLong},
        // Longer than a command may be: not taken at all, and the hint says why.
        /* 2*/ {"K" + std::string(400, '3') + "K", CommandAnswer::Kind::NotMine, Refusal::EntryTooLong},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.text);
        const CommandAnswer answer = entry.checkCommand(c.text.c_str());
        EXPECT_EQ(answer.kind, c.kind);
        EXPECT_EQ(answer.why, c.why);
        EXPECT_EQ(answer.length, static_cast<int32_t>(c.text.size()));
    }
    EXPECT_EQ(entry.getState(), ByteMenuImpl::Collecting);
    EXPECT_EQ(entry.collectedLength(), 0);
}

TEST_F(ByteMenuTest, ExecutingAppendsOneBytePerPairOfDigits)
{
    struct Case {
        const char* text;
        std::string bytes;
    } cases[] = {
        /* 0*/ {"K4142K", "AB"},
        /* 1*/ {"K4a4BK", "\x4A\x4B"},
        /* 2*/ {"KZZK", "\xFF"},
        /* 3*/ {"K4G41K", "\xFF\x41"},
        /* 4*/ {"KK", ""},
        /* 5*/ {"K00410D0AK", std::string("\0A\r\n", 4)},
        /* 6*/ {"K43K;MNUSAV", "C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        execute("MNUABT");
        entry.startEntry();
        ASSERT_EQ(execute(c.text), kSuccess);
        EXPECT_EQ(collected(), c.bytes);
        EXPECT_EQ(entry.getState(), ByteMenuImpl::Collecting);
    }
}

TEST_F(ByteMenuTest, ARefusedEntryKeepsTheBytesCollectedBefore)
{
    ASSERT_EQ(execute("K4142K"), kSuccess);
    EXPECT_EQ(execute("K414K"), kFailure);
    EXPECT_EQ(execute("K4K"), kFailure);
    EXPECT_EQ(collected(), "AB");
    EXPECT_EQ(entry.getState(), ByteMenuImpl::Collecting);
}

TEST_F(ByteMenuTest, NeverHoldsMoreThanItsCapacity)
{
    // One entry of 101 bytes is refused as a whole; 100 fit.
    const std::string hundredAndOne = "K" + std::string(202, '3') + "K";
    EXPECT_EQ(execute(hundredAndOne.c_str()), kFailure);
    EXPECT_EQ(entry.collectedLength(), 0);

    const std::string ninetyNine = "K" + std::string(198, '3') + "K";
    ASSERT_EQ(execute(ninetyNine.c_str()), kSuccess);
    EXPECT_EQ(execute("K4142K"), kFailure);
    EXPECT_EQ(entry.collectedLength(), 99);
    EXPECT_EQ(execute("K41K"), kSuccess);
    EXPECT_EQ(execute("K41K"), kFailure);
    EXPECT_EQ(execute("KK"), kSuccess);
    ASSERT_EQ(execute("MNUSAV"), kSuccess);
    EXPECT_EQ(committedBytes(), std::string(99, '3') + "A");
}

TEST_F(ByteMenuTest, SaveCommitsTheCollectedBytesAndEndsTheEntry)
{
    execute("K4142K");
    execute("K43K");
    ASSERT_EQ(execute("MNUSAVX"), kSuccess);
    EXPECT_EQ(committedBytes(), "ABC");
    EXPECT_EQ(entry.getState(), ByteMenuImpl::Idle);
    EXPECT_EQ(entry.collectedLength(), 0);

    // Saving with nothing collected commits the empty sequence.
    entry.startEntry();
    ASSERT_EQ(execute("MNUSAV"), kSuccess);
    EXPECT_EQ(entry.committedLength(), 0);
    EXPECT_EQ(entry.getState(), ByteMenuImpl::Idle);
}

TEST_F(ByteMenuTest, AbortDropsTheBytesAndKeepsTheLastCommittedSequence)
{
    execute("K5D43K");
    execute("MNUSAV");
    EXPECT_FALSE(entry.aborted());
    entry.startEntry();
    execute("K4142K");
    ASSERT_EQ(execute("MNUABT"), kSuccess);
    EXPECT_EQ(entry.getState(), ByteMenuImpl::Idle);
    EXPECT_TRUE(entry.aborted());
    EXPECT_EQ(committedBytes(), "]C");

    // The next entry starts empty.
    entry.startEntry();
    execute("K31K");
    execute("MNUSAV");
    EXPECT_EQ(committedBytes(), "1");
    EXPECT_FALSE(entry.aborted());
}

TEST_F(ByteMenuTest, StartingAgainContinuesTheRunningEntry)
{
    execute("K41K");
    entry.startEntry();
    execute("K42K");
    execute("MNUSAV");
    EXPECT_EQ(committedBytes(), "AB");
}

TEST_F(ByteMenuTest, HasNothingOfItsOwnInTheSettingsFile)
{
    char buffer[8] = "stale";
    EXPECT_EQ(entry.saveLine(buffer, sizeof buffer), kSuccess);
    EXPECT_STREQ(buffer, "stale");
    EXPECT_EQ(entry.loadLine("<KBD cm=\"ALT\">1</KBD>", 32), kSuccess);
}

} // namespace
} // namespace Zalvoria::Menu
