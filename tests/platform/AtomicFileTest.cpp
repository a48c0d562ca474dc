#include "platform/AtomicFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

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

} // namespace
} // namespace Zalvoria::Platform
