// A test program of its own, linked with the allocation counter, which replaces the
// process's allocator. The library allocates only while it starts; the calls a host
// makes after that must allocate nothing. Only the calls under test are counted: the
// test framework allocates as it likes around them.
#include "interface/Engine.h"
#include "support/AllocationCounter.h"
#include "support/TempDir.h"

#include <sys/wait.h>
#include <unistd.h>

#include <zalmenu/zalmenu.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using Zalvoria::Testing::TempDir;

// The allocations that `calls` makes.
template <typename Calls> uint64_t allocationsOf(Calls calls)
{
    const Zalvoria::Testing::AllocationScope scope;
    calls();
    return scope.count();
}

TEST(NoAllocation, CommandLines)
{
    // Accepted, refused, unknown (which the debug menu traces), long and absent lines,
    // and byte entries of the affix menu.
    const std::string longLine = [] {
        std::string line;
        for (int i = 0; i < 120; ++i)
            line += "KBDALT1;";
        return line + "KBDDFT";
    }();
    const char* lines[] = {"KBDALT1;DBGWRNSAME1", "KBDALT2.", "KBDALT1;KBDALT9", "XYZ", "9900KBDALT1",
        "KBDALT1;;DBGDFT", "", nullptr, longLine.c_str(), "KBDDFT;DBGDFT",
        "PREBK2;K475331K;MNUSAV;K0241K;MNUSAV", "SUFBK2;K414C4CK;MNUSAV;K0D0AK;MNUABT",
        "PRECL2;K475331K;MNUSAV", "PREBK2;K414243K;MNUSAV", "K41K;MNUSAV", "PRECA2;SUFCA2",
        "GS1AIHDRBK2;K414C4CK;MNUSAV;K5BK;MNUSAV", "GS1AITRLBK2;K3031K;MNUSAV;K5DK;MNUSAV",
        "GS1ORDBK2;K30312C3130K;MNUSAV;GS1FNCBK2;K2AK;MNUSAV", "GS1AIENA3;GS1GTINENA1;GS1URLENA2", "GS1DFT"};
    for (const char* line : lines) {
        SCOPED_TRACE(line ? line : "(null)");
        EXPECT_EQ(allocationsOf([&] { ZalMenuExecuteCommand(line); }), 0u);
    }
}

TEST(NoAllocation, WriteAndLoadOfTheSettingsFile)
{
    TempDir dir;
    const std::string path = dir.path("settings.xml");
    const std::string missing = dir.path("missing.xml");
    const std::string directory = dir.root().string();
    ASSERT_EQ(ZalMenuExecuteCommand("KBDALT2;DBGWRNSAME1"), 0);
    // Texts of 30 bytes for 26 AIs and an order list of 18: lines far longer than 1999
    // characters.
    const std::string largeState
        = "GS1AIHDRBK2;K"
          "31302C31312C31322C31332C31352C31372C32302C32312C32322C3234302C3234312C3234322C"
          "3235302C3235312C3235332C3235342C33302C33372C3430302C3430312C3430332C3431302C"
          "3431312C3431322C3431332C343134K;MNUSAV;K"
        + std::string(60, 'A')
        + "K;MNUSAV;GS1ORDBK2;K3234302C3234312C3234322C3235302C3235312C3235332C3235342C3430302C3430312C"
          "3430332C3431302C3431312C3431322C3431332C3431342C3431352C3432302C343231K;MNUSAV";
    ASSERT_EQ(ZalMenuExecuteCommand(largeState.c_str()), 0);

    int32_t results[5] = {};
    const uint64_t allocations = allocationsOf([&] {
        results[0] = ZalMenuWriteToFile(path.c_str(), nullptr);
        results[1] = ZalMenuWriteToFile(path.c_str(), nullptr); // replaces the file
        results[2] = ZalMenuLoadFromFile(path.c_str());
        results[3] = ZalMenuLoadFromFile(missing.c_str());
        results[4] = ZalMenuWriteToFile(directory.c_str(), nullptr);
    });
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(results[0], 0);
    EXPECT_EQ(results[1], 0);
    EXPECT_EQ(results[2], 0);
    EXPECT_EQ(results[3], 1);
    EXPECT_EQ(results[4], 1);
    ZalMenuExecuteCommand("KBDDFT;DBGDFT;GS1DFT");
}

// What a front end does with an engine once it is made: lines heard by an observer,
// settings to bytes and back, snapshots, a save that removes what a killed run left
// beside its target, and symbols read.
TEST(NoAllocation, TheEnginesCalls)
{
    TempDir dir;
    const std::string path = dir.path("settings.xml");
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    Zalvoria::Testing::writeBytes(
        dir.path(".settings.xml.zalmenu-" + std::to_string(gone) + "-0.tmp"), "left");

    // The debug menu traces the refused command; a trace that keeps it would allocate.
    struct DroppedTrace final : Zalvoria::TraceSink {
        void writeLine(const char*, const char*) override { }
    } trace;
    const auto engine = std::make_unique<Zalvoria::Engine>(trace);
    const auto snapshot = std::make_unique<Zalvoria::SettingsSnapshot>();
    Zalvoria::LineObserver observer;
    static char bytes[Zalvoria::kSettingsFileCapacity];
    char output[128];
    const char menuCode[] = "9900GS1AIENA3;PREBK2;K515243K;MNUSAV;KFF41494DK;MNUSAV";
    const char gs1[] = "0104912345678904";
    int32_t results[5] = {};
    const uint64_t allocations = allocationsOf([&] {
        results[0] = engine->execute("GS1AITRLBK2;K414C4CK;MNUSAV;K5DK;MNUSAV;KBDALT9", &observer);
        Zalvoria::BufferSink sink(bytes, sizeof bytes);
        results[1] = engine->writeTo(sink);
        engine->takeSnapshot(*snapshot);
        results[2] = engine->loadFromBytes(bytes, sink.length());
        engine->restore(*snapshot);
        results[3] = engine->writeToFile(path.c_str());
        results[4]
            = engine->readSymbol({menuCode, sizeof menuCode - 1, "]Q1", false}, output, sizeof output).done;
        engine->readSymbol({gs1, sizeof gs1 - 1, "]Q3", true}, output, sizeof output);
        engine->readSymbol({"ABC", 3, "]Q1", false}, output, sizeof output);
    });
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(results[0], Zalvoria::kFailure);
    EXPECT_EQ(results[1], Zalvoria::kSuccess);
    EXPECT_EQ(results[2], Zalvoria::kSuccess);
    EXPECT_EQ(results[3], Zalvoria::kSuccess);
    EXPECT_EQ(results[4], 1);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"settings.xml"});
}

TEST(NoAllocation, FormatRequests)
{
    // In every style and unformatted, with affixes and the AIM identifier, for valid
    // and invalid data and for a buffer that is too small.
    ASSERT_EQ(
        ZalMenuExecuteCommand("PREBK2;K475331K;MNUSAV;KFF41494DK;MNUSAV;SUFBK2;K475331K;MNUSAV;K0DK;MNUSAV"),
        0);
    const std::string data[] = {"0104912345678904"
                                "10ABC123\x1d"
                                "3103001250",
        "16240101", "10AB",
        "70032412311230\x1d"
        "0104912345678904"};
    const char* settings[] = {"GS1AIENA0", "GS1AIENA1", "GS1AIENA2", "GS1AIENA3", "GS1GTINENA1", "GS1ENA0"};
    char output[128];
    for (const char* line : settings) {
        SCOPED_TRACE(line);
        ASSERT_EQ(ZalMenuExecuteCommand(line), 0);
        const uint64_t allocations = allocationsOf([&] {
            ZalMenuSetAimId('d', '2');
            for (const std::string& text : data) {
                const auto length = static_cast<int32_t>(text.size());
                ZalMenuGs1Format(output, sizeof output, text.c_str(), length);
                ZalMenuGs1Format(output, 8, text.c_str(), length);
            }
        });
        EXPECT_EQ(allocations, 0u);
    }
    EXPECT_EQ(ZalMenuExecuteCommand("PRECA2;SUFCA2;GS1DFT;GS1ENA1"), 0);
}

} // namespace
