#include "platform/AtomicFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

namespace Zalvoria::Platform {
namespace {

using Testing::readBytes;
using Testing::TempDir;
using Testing::writeBytes;

// Writes the bytes of a text.
bool write(AtomicFile& file, const std::string& bytes)
{
    return file.write(bytes.data(), static_cast<int32_t>(bytes.size()));
}

TEST(AtomicFile, WritesTheBytesAsTheyAreOnlyOnCommit)
{
    TempDir dir;
    const std::string target = dir.path("settings.xml");
    writeBytes(target, "old");
    // More than the writer's buffer, with every byte value.
    std::string bytes;
    for (int i = 0; i < 10000; ++i)
        bytes += static_cast<char>(i % 256);
    {
        AtomicFile file;
        ASSERT_TRUE(file.create(target.c_str()));
        ASSERT_TRUE(write(file, bytes.substr(0, 3)));
        ASSERT_TRUE(write(file, bytes.substr(3)));
        EXPECT_EQ(readBytes(target), "old");
        ASSERT_TRUE(file.commit());
    }
    EXPECT_EQ(readBytes(target), bytes);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"settings.xml"});
}

TEST(AtomicFile, AFileNeverCommittedLeavesTheTargetAndNoTemporary)
{
    TempDir dir;
    const std::string target = dir.path("settings.xml");
    writeBytes(target, "old");
    {
        AtomicFile file;
        ASSERT_TRUE(file.create(target.c_str()));
        ASSERT_TRUE(write(file, std::string(5000, 'n')));
    }
    EXPECT_EQ(readBytes(target), "old");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"settings.xml"});
}

TEST(AtomicFile, ADirectoryAsTargetFailsAndLeavesNothing)
{
    TempDir dir;
    std::filesystem::create_directory(dir.path("sub"));
    AtomicFile file;
    ASSERT_TRUE(file.create(dir.path("sub").c_str()));
    ASSERT_TRUE(write(file, "x\n"));
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"sub"});
    EXPECT_TRUE(std::filesystem::is_empty(dir.path("sub")));
}

TEST(AtomicFile, ACreateInAMissingDirectoryFails)
{
    TempDir dir;
    AtomicFile file;
    EXPECT_FALSE(file.create(dir.path("missing/settings.xml").c_str()));
    EXPECT_FALSE(write(file, "x"));
    EXPECT_FALSE(file.commit());
}

TEST(AtomicFile, AFullDiskFailsTheCommitAndKeepsTheOldFile)
{
    TempDir dir;
    const std::string target = dir.path("settings.xml");
    writeBytes(target, "old");

    // A file-size limit stands in for a full disk: writes past it fail with EFBIG.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 2048;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    bool committed = true;
    {
        AtomicFile file;
        if (file.create(target.c_str()) && write(file, std::string(10000, 'z')))
            committed = file.commit();
        else
            committed = false;
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(committed);
    EXPECT_EQ(readBytes(target), "old");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"settings.xml"});
}

namespace fs = std::filesystem;

// A save through links replaces the file at their end, in that file's own directory,
// and leaves each link as it was.
TEST(AtomicFile, ReplacesTheFileAtTheEndOfSymbolicLinks)
{
    TempDir dir;
    fs::create_directory(dir.path("real"));
    fs::create_directory(dir.path("links"));
    writeBytes(dir.path("real/s.xml"), "old");
    fs::permissions(dir.path("real/s.xml"), fs::perms::owner_read | fs::perms::owner_write);
    // Two relative links, the second into another directory.
    fs::create_symlink("second", dir.path("links/first"));
    fs::create_symlink("../real/s.xml", dir.path("links/second"));

    AtomicFile file;
    ASSERT_TRUE(file.create(dir.path("links/first").c_str()));
    ASSERT_TRUE(write(file, "new\n"));
    ASSERT_TRUE(file.commit());

    EXPECT_EQ(readBytes(dir.path("real/s.xml")), "new\n");
    EXPECT_EQ(
        fs::status(dir.path("real/s.xml")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::read_symlink(dir.path("links/first")), "second");
    EXPECT_EQ(fs::read_symlink(dir.path("links/second")), "../real/s.xml");
    EXPECT_EQ(TempDir::entriesOf(dir.path("real")), std::vector<std::string>{"s.xml"});
    EXPECT_EQ(TempDir::entriesOf(dir.path("links")).size(), 2u);
}

TEST(AtomicFile, ALinkToNothingGetsTheFileItNames)
{
    TempDir dir;
    fs::create_directory(dir.path("real"));
    fs::create_symlink(dir.path("real/s.xml"), dir.path("s.xml"));
    AtomicFile file;
    ASSERT_TRUE(file.create(dir.path("s.xml").c_str()));
    ASSERT_TRUE(file.commit());
    EXPECT_TRUE(fs::is_symlink(dir.path("s.xml")));
    EXPECT_EQ(readBytes(dir.path("real/s.xml")), "");
}

TEST(AtomicFile, LinksThatGoRoundFailWithTheSystemsReason)
{
    TempDir dir;
    fs::create_symlink("b", dir.path("a"));
    fs::create_symlink("a", dir.path("b"));
    AtomicFile file;
    EXPECT_FALSE(file.create(dir.path("a").c_str()));
    EXPECT_EQ(file.error().kind, FileError::Kind::System);
    EXPECT_EQ(file.error().code, ELOOP);
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(dir.entries().size(), 2u);
}

// Replacing a pipe or a device with a file would take its place for every program
// that uses it (a save to /dev/null as root would leave a file there): refused, with
// nothing written, directly or through a link.
TEST(AtomicFile, ATargetThatIsNoRegularFileIsRefusedAndStays)
{
    TempDir dir;
    ASSERT_EQ(mkfifo(dir.path("pipe").c_str(), 0600), 0);
    fs::create_symlink("pipe", dir.path("link"));
    for (const char* name : {"pipe", "link"}) {
        SCOPED_TRACE(name);
        AtomicFile file;
        EXPECT_FALSE(file.create(dir.path(name).c_str()));
        EXPECT_EQ(file.error().kind, FileError::Kind::NotARegularFile);
        EXPECT_FALSE(write(file, "x\n"));
        EXPECT_FALSE(file.commit());
        EXPECT_TRUE(fs::is_fifo(dir.path("pipe")));
        EXPECT_TRUE(fs::is_symlink(dir.path("link")));
        EXPECT_EQ(dir.entries().size(), 2u);
    }
}

TEST(AtomicFile, KeepsTheOldFilesPermissions)
{
    TempDir dir;
    const std::string target = dir.path("settings.xml");
    writeBytes(target, "old");
    std::filesystem::permissions(
        target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    AtomicFile file;
    ASSERT_TRUE(file.create(target.c_str()));
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(std::filesystem::status(target).permissions(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// The number of a process that has ended: a child waited for.
pid_t goneProcess()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// The temporary file is named after the target and the process; a save removes the
// ones that runs killed before they could left beside its target, and no other file:
// not one of a process that runs (this one's, or another's), not one of another user,
// not one of another name.
TEST(AtomicFile, RemovesTheTemporaryFilesOfKilledRunsAndNothingElse)
{
    TempDir dir;
    const std::string target = dir.path("reader settings.xml");
    const std::string gone = std::to_string(goneProcess());
    const std::string self = std::to_string(getpid());
    const std::string parent = std::to_string(getppid());
    const std::vector<std::string> leftovers = {".reader_settings.xml.zalmenu-" + gone + "-0.tmp",
        ".other.xml.zalmenu-" + gone + "-7.tmp", ".zalmenu-" + gone + "-1.tmp"};
    std::vector<std::string> kept = {"reader settings.xml", ".reader_settings.xml.zalmenu-" + self + "-3.tmp",
        ".reader_settings.xml.zalmenu-" + parent + "-0.tmp", "reader.xml.zalmenu-" + gone + "-0.tmp",
        ".reader.xml.zalmenu-" + gone + "-0.tmp.old", ".reader.xml.zalmenu-" + gone + ".tmp",
        ".reader.xml.zalmenu-99999999999-0.tmp"};
    for (const std::string& name : leftovers)
        writeBytes(dir.path(name), "left");
    for (const std::string& name : kept)
        writeBytes(dir.path(name), "kept");
    if (geteuid() == 0) {
        const std::string stranger = ".reader_settings.xml.zalmenu-" + gone + "-1.tmp";
        writeBytes(dir.path(stranger), "theirs");
        ASSERT_EQ(chown(dir.path(stranger).c_str(), 65534, 65534), 0);
        kept.push_back(stranger);
    }

    AtomicFile file;
    ASSERT_TRUE(file.create(target.c_str()));
    std::vector<std::string> during = dir.entries();
    ASSERT_EQ(during.size(), kept.size() + 1);
    const std::string temporary = *std::find_if(during.begin(), during.end(),
        [&](const std::string& name) { return std::find(kept.begin(), kept.end(), name) == kept.end(); });
    EXPECT_EQ(temporary.rfind(".reader_settings.xml.zalmenu-" + self + "-", 0), 0u) << temporary;
    ASSERT_TRUE(write(file, "new"));
    ASSERT_TRUE(file.commit());

    std::vector<std::string> after = dir.entries();
    std::sort(after.begin(), after.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(after, kept);
    EXPECT_EQ(readBytes(target), "new");
}

// A long name, or one of bytes that mean other characters in other code pages, gives
// its temporary file the first 64 of its bytes, those outside the letters, digits,
// '.', '-' and '_' shown as '_'.
TEST(AtomicFile, NamesTheTemporaryFileAfterTheStartOfTheTargetsName)
{
    TempDir dir;
    const std::string name = "r\xc3\xa9glages " + std::string(100, 'x') + ".xml";
    AtomicFile file;
    ASSERT_TRUE(file.create(dir.path(name).c_str()));
    const std::vector<std::string> during = dir.entries();
    ASSERT_EQ(during.size(), 1u);
    EXPECT_EQ(during[0],
        "." + ("r__glages_" + std::string(100, 'x')).substr(0, 64) + ".zalmenu-" + std::to_string(getpid())
            + during[0].substr(during[0].rfind('-')));
    EXPECT_TRUE(file.commit());
    EXPECT_EQ(dir.entries(), std::vector<std::string>{name});
}

} // namespace
} // namespace Zalvoria::Platform
