// Faults of the file system met through the exported functions: each time the write
// fails, the settings file that was there survives byte for byte, still loads, and
// no temporary file is left behind.
#include "interface/Failures.h"
#include "interface/Library.h"
#include "support/TempDir.h"

#include <zalmenu/zalmenu.h>

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Zalvoria::FileError;
using Zalvoria::SettingsFileFailure;
using Zalvoria::Testing::readBytes;
using Zalvoria::Testing::TempDir;
using Zalvoria::Testing::writeBytes;
constexpr auto entriesOf = &TempDir::entriesOf;

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// Runs `body` in a child process, whose faults and settings stay its own; its exit
// status.
template <typename Body> int inChild(Body body)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(body());
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The file written for these settings, through the exported functions.
std::string settingsFileFor(const char* commands, const std::string& path)
{
    if (ZalMenuExecuteCommand(commands) != 0 || ZalMenuWriteToFile(path.c_str(), nullptr) != 0)
        return "<not written>";
    return readBytes(path);
}

class ExportedFileFaults : public testing::Test {
protected:
    void TearDown() override { ZalMenuExecuteCommand("KBDDFT;DBGDFT"); }

    // Writes the old file, then changes the settings so that a new file would differ.
    std::string writeOldFile(const std::string& target)
    {
        const std::string old = settingsFileFor("KBDALT2;DBGWRNSAME1", target);
        EXPECT_EQ(ZalMenuExecuteCommand("KBDALT1;DBGDFT"), 0);
        return old;
    }

    // The write, in a child under the fault, must fail and leave the old file as it
    // was, still a whole settings file; with `reason`, the library must have recorded
    // it as the reason the new file could not be created.
    void expectWriteFailsAndKeeps(
        const std::string& target, const std::string& old, int (*fault)(), const FileError* reason = nullptr)
    {
        const auto before = entriesOf(fs::path(target).parent_path());
        EXPECT_EQ(inChild([&] {
            const int arranged = fault();
            if (arranged != 0)
                return arranged;
            if (ZalMenuWriteToFile(target.c_str(), nullptr) != 1)
                return 1;
            const SettingsFileFailure& failure = Zalvoria::loadedLibrary().menus().lastFileFailure();
            const bool recorded = !reason
                || (failure.step == SettingsFileFailure::Step::Create && failure.error.kind == reason->kind
                    && failure.error.code == reason->code);
            return recorded ? 0 : 4;
        }),
            0);
        EXPECT_EQ(readBytes(target), old);
        EXPECT_EQ(entriesOf(fs::path(target).parent_path()), before);
        EXPECT_EQ(ZalMenuLoadFromFile(target.c_str()), 0);
        EXPECT_EQ(ZalMenuWriteToFile(dir.path("reloaded.xml").c_str(), nullptr), 0);
        EXPECT_EQ(readBytes(dir.path("reloaded.xml")), old);
    }

    TempDir dir;
};

TEST_F(ExportedFileFaults, AFullDiskFailsTheWrite)
{
    const std::string target = dir.path("s.xml");
    const std::string old = writeOldFile(target);
    // A file-size limit below the file's size stands in for a full disk: the write
    // that passes it fails with EFBIG instead of raising SIGXFSZ.
    expectWriteFailsAndKeeps(target, old, [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{16, 16};
        return setrlimit(RLIMIT_FSIZE, &small) == 0 ? 0 : 2;
    });
}

// A file that may be written in a directory that may not is never written in place,
// where a failure half-way would leave it half-written: the reason says that the file
// could be written but its directory not. A file that may not be written is not
// replaced either, even where its directory would allow it.
TEST_F(ExportedFileFaults, AnUnwritableFileOrDirectoryFailsTheWriteWithItsReason)
{
    using Kind = FileError::Kind;
    constexpr auto kReadable = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
    constexpr auto kLocked
        = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec;
    constexpr auto kOpen = fs::perms::owner_all | fs::perms::others_all;
    const struct {
        fs::perms file;
        fs::perms directory;
        FileError reason;
    } cases[] = {
        /* 0*/ {kReadable, kLocked, {Kind::System, EACCES}},
        /* 1*/ {kReadable | fs::perms::others_write, kLocked, {Kind::DirectoryNotWritable, EACCES}},
        /* 2*/ {fs::perms::owner_read | fs::perms::others_read, kOpen, {Kind::System, EACCES}},
    };
    // Others may reach the file: the write runs as another user when the test is root.
    fs::permissions(dir.root(), fs::perms::others_exec, fs::perm_options::add);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        const std::string locked = dir.path("locked" + std::to_string(i));
        fs::create_directory(locked);
        const std::string target = locked + "/s.xml";
        const std::string old = writeOldFile(target);
        fs::permissions(target, cases[i].file);
        fs::permissions(locked, cases[i].directory);
        // Permissions do not bind the superuser: write as an ordinary user then.
        expectWriteFailsAndKeeps(
            target, old,
            [] {
                if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
                    return 3;
                return 0;
            },
            &cases[i].reason);
    }
}

TEST_F(ExportedFileFaults, ATargetThatIsADirectoryFailsTheWrite)
{
    fs::create_directory(dir.path("sub"));
    writeBytes(dir.path("sub/kept"), "kept");
    const auto before = entriesOf(dir.root());
    EXPECT_EQ(ZalMenuWriteToFile(dir.path("sub").c_str(), nullptr), 1);
    EXPECT_TRUE(fs::is_directory(dir.path("sub")));
    EXPECT_EQ(readBytes(dir.path("sub/kept")), "kept");
    EXPECT_EQ(entriesOf(dir.path("sub")), std::vector<std::string>{"kept"});
    EXPECT_EQ(entriesOf(dir.root()), before);
}

// A file system that is really full: a small tmpfs, mounted in a mount namespace of
// the child's own, so that nothing outlives the test. Skipped where mounting is not
// allowed.
TEST_F(ExportedFileFaults, ATmpfsThatIsFullFailsTheWrite)
{
    enum Outcome { Kept = 0, WriteSucceeded, OldFileChanged, LeftSomething, Skipped = 77 };
    const std::string mountPoint = dir.path("full");
    fs::create_directory(mountPoint);
    const int outcome = inChild([&] {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
            return int{Skipped};
        const std::string target = mountPoint + "/s.xml";
        const std::string old = settingsFileFor("KBDALT2", target);
        // Fill what is left, page by page, until the file system refuses.
        {
            std::ofstream filler(mountPoint + "/filler", std::ios::binary);
            const std::string page(4096, 'f');
            while (filler.write(page.data(), static_cast<std::streamsize>(page.size())) && filler.flush()) { }
        }
        ZalMenuExecuteCommand("KBDALT1");
        if (ZalMenuWriteToFile(target.c_str(), nullptr) != 1)
            return int{WriteSucceeded};
        if (readBytes(target) != old)
            return int{OldFileChanged};
        return entriesOf(mountPoint).size() == 2 ? int{Kept} : int{LeftSomething};
    });
    if (outcome == Skipped)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_EQ(outcome, Kept) << "1: the write succeeded, 2: the old file changed, 3: a file was left";
}

// A load reads the file once, so a save that replaces it half-way through a load is
// either all seen or not at all: each load gives one of the two states saved, whole.
TEST_F(ExportedFileFaults, ALoadRacingSavesGetsOneStateWholeEachTime)
{
    const std::string target = dir.path("raced.xml");
    const std::string stateA = settingsFileFor(
        "GS1AIENA3;GS1FNCBK2;K2AK;MNUSAV;PREBK2;K475331K;MNUSAV;K41K;MNUSAV;KBDALT1;DBGWRNSAME1", target);
    const std::string stateB = settingsFileFor("GS1DFT;PRECA2;KBDDFT;DBGDFT", target);
    ASSERT_NE(stateA, stateB);
    constexpr int kSaves = 400;
    const pid_t saver = fork();
    if (saver == 0) {
        for (int i = 0; i < kSaves; ++i) {
            ZalMenuExecuteCommand(i % 2 == 0
                    ? "GS1AIENA3;GS1FNCBK2;K2AK;MNUSAV;PREBK2;K475331K;MNUSAV;K41K;MNUSAV;"
                      "KBDALT1;DBGWRNSAME1"
                    : "GS1DFT;PRECA2;KBDDFT;DBGDFT");
            ZalMenuWriteToFile(target.c_str(), nullptr);
        }
        _exit(0);
    }
    int loads = 0;
    int mixed = 0;
    int status = 0;
    const std::string copy = dir.path("loaded.xml");
    while (waitpid(saver, &status, WNOHANG) == 0) {
        ASSERT_EQ(ZalMenuLoadFromFile(target.c_str()), 0);
        ASSERT_EQ(ZalMenuWriteToFile(copy.c_str(), nullptr), 0);
        const std::string loaded = readBytes(copy);
        mixed += loaded != stateA && loaded != stateB ? 1 : 0;
        ++loads;
    }
    EXPECT_GT(loads, 0);
    EXPECT_EQ(mixed, 0) << "of " << loads << " loads";
}

// A pipe is a settings file like any: process substitution names one /dev/fd/N, and
// standard input may be one.
TEST_F(ExportedFileFaults, LoadsFromAPipeAndFromStandardInput)
{
    const std::string file = settingsFileFor("KBDALT2;DBGWRNSAME1", dir.path("s.xml"));
    ZalMenuExecuteCommand("KBDDFT;DBGDFT");
    for (const std::string path : {"/dev/fd/", "/dev/stdin"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(inChild([&] {
            int ends[2];
            if (pipe(ends) != 0
                || write(ends[1], file.data(), file.size()) != static_cast<ssize_t>(file.size()))
                return 2;
            close(ends[1]);
            if (path == "/dev/stdin" && dup2(ends[0], 0) != 0)
                return 3;
            const std::string named = path == "/dev/stdin" ? path : path + std::to_string(ends[0]);
            if (ZalMenuLoadFromFile(named.c_str()) != 0)
                return 4;
            const std::string again = dir.path("again.xml");
            return ZalMenuWriteToFile(again.c_str(), nullptr) == 0 && readBytes(again) == file ? 0 : 5;
        }),
            0);
    }
}

} // namespace
