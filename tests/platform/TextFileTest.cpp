/*
 * Checks a line reader and an atomic writer on real files in a temporary directory. The reader
 * turns CR LF into a line feed and hands out long lines in pieces; the writer turns line feeds
 * into CR LF and gathers the text in a temporary file, which takes the target's place on commit.
 * The writer's calls go create, write, commit, and after a failed create the other two fail as
 * well. A writer destroyed without a commit removes its temporary file, so the tests compare the
 * directory's entries as well as the target's bytes.
 */
#include "platform/TextFile.h"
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

// Gives one entry for each successful read, so a line longer than the capacity becomes several
// entries. A file that cannot be opened gives a marker, which keeps it apart from an empty file
// with its empty list.
std::vector<std::string> readLines(const std::string& path, int32_t capacity)
{
    TextFileReader reader;
    std::vector<std::string> lines;
    if (!reader.open(path.c_str()))
        return {"<cannot open>"};
    std::vector<char> line(static_cast<size_t>(capacity));
    while (reader.readLine(line.data(), capacity))
        lines.emplace_back(line.data());
    return lines;
}

// Only the pair CR LF is turned; the lone CR after "two" stays inside its line. The last line has
// no end in the file and gets none.
TEST(TextFileReader, TurnsCrLfIntoLineFeedsAndKeepsOtherBytes)
{
    TempDir dir;
    writeBytes(dir.path("f"), "one\r\ntwo\rthree\n\r\nlast");
    EXPECT_EQ(
        readLines(dir.path("f"), 100), (std::vector<std::string>{"one\n", "two\rthree\n", "\n", "last"}));
}

TEST(TextFileReader, DeliversALongLineInPiecesOfCapacityLessOne)
{
    TempDir dir;
    // A capacity of 2000 holds 1999 characters and the null. The other 501 arrive with the line
    // feed as a second piece, and the next line starts afresh.
    const std::string line(2500, 'x');
    writeBytes(dir.path("f"), line + "\r\nend\r\n");
    const auto lines = readLines(dir.path("f"), 2000);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(1999, 'x'));
    EXPECT_EQ(lines[1], std::string(501, 'x') + "\n");
    EXPECT_EQ(lines[2], "end\n");
}

TEST(TextFileReader, JoinsACrLfThatStraddlesTheReadChunk)
{
    TempDir dir;
    // The reader takes the file in chunks of 1024 bytes; put the CR last in the first.
    const std::string first(1023, 'a');
    // The CR is byte 1024 and the LF the first byte of the next chunk, so the reader must carry
    // the CR over before it can tell whether the two form a pair.
    writeBytes(dir.path("f"), first + "\r\nb\r\n");
    const auto lines = readLines(dir.path("f"), 2000);
    EXPECT_EQ(lines, (std::vector<std::string>{first + "\n", "b\n"}));
}

TEST(TextFileReader, RefusesWhatIsNoReadableFile)
{
    TempDir dir;
    writeBytes(dir.path("empty"), "");
    EXPECT_TRUE(readLines(dir.path("empty"), 100).empty());
    EXPECT_EQ(readLines(dir.path("missing"), 100), std::vector<std::string>{"<cannot open>"});
    // A directory may open, but yields no line.
    TextFileReader reader;
    char line[16];
    EXPECT_FALSE(reader.open(dir.root().c_str()) && reader.readLine(line, sizeof line));
    EXPECT_FALSE(reader.open(nullptr));
}

TEST(TextFileReader, AcceptsPathsOfAtMost255Characters)
{
    TempDir dir;
    std::string path = dir.path("");
    path += std::string(255 - path.size(), 'p');
    writeBytes(path, "x\r\n");
    EXPECT_EQ(readLines(path, 10), std::vector<std::string>{"x\n"});
    // The longer file really exists, so the refusal comes from the length of 256 and not from a
    // missing file.
    writeBytes(path + "q", "x\r\n");
    EXPECT_EQ(readLines(path + "q", 10), std::vector<std::string>{"<cannot open>"});
}

TEST(AtomicTextFile, WritesLineFeedsAsCrLfOnlyOnCommit)
{
    TempDir dir;
    const std::string target = dir.path("settings.xml");
    writeBytes(target, "old");
    {
        AtomicTextFile file;
        ASSERT_TRUE(file.create(target.c_str()));
        ASSERT_TRUE(file.write("a\nb\n"));
        // Before the commit the new text is only in the temporary file.
        EXPECT_EQ(readBytes(target), "old");
        ASSERT_TRUE(file.commit());
    }
    EXPECT_EQ(readBytes(target), "a\r\nb\r\n");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"settings.xml"});
}

TEST(AtomicTextFile, AFileNeverCommittedLeavesTheTargetAndNoTemporary)
{
    TempDir dir;
    const std::string target = dir.path("settings.xml");
    writeBytes(target, "old");
    {
        AtomicTextFile file;
        ASSERT_TRUE(file.create(target.c_str()));
        // The block ends without a commit, so the writer's destructor has run before the directory
        // is listed.
        ASSERT_TRUE(file.write(std::string(5000, 'n').c_str()));
    }
    EXPECT_EQ(readBytes(target), "old");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"settings.xml"});
}

TEST(AtomicTextFile, ADirectoryAsTargetFailsAndLeavesNothing)
{
    TempDir dir;
    std::filesystem::create_directory(dir.path("sub"));
    AtomicTextFile file;
    // Succeeds, because the temporary file lies beside the directory; only the commit tries to
    // replace it. The writer is still alive when the entries are listed, so the failed commit
    // itself must have removed the temporary file.
    ASSERT_TRUE(file.create(dir.path("sub").c_str()));
    ASSERT_TRUE(file.write("x\n"));
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"sub"});
    EXPECT_TRUE(std::filesystem::is_empty(dir.path("sub")));
}

TEST(AtomicTextFile, ACreateInAMissingDirectoryFails)
{
    TempDir dir;
    AtomicTextFile file;
    EXPECT_FALSE(file.create(dir.path("missing/settings.xml").c_str()));
    EXPECT_FALSE(file.write("x"));
    EXPECT_FALSE(file.commit());
}

TEST(AtomicTextFile, AFullDiskFailsTheCommitAndKeepsTheOldFile)
{
    TempDir dir;
    const std::string target = dir.path("settings.xml");
    writeBytes(target, "old");

    // A file-size limit stands in for a full disk: writes past it fail with EFBIG.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default this signal ends the process. Ignored, it lets the write return an error that the
    // writer can report.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered, so the process may raise it again without special rights.
    // The 10000 characters go well past it.
    limited.rlim_cur = 2048;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    bool committed = true;
    {
        AtomicTextFile file;
        // The error may show at the write or only at the commit, depending on what is buffered;
        // either counts as not committed.
        if (file.create(target.c_str()) && file.write(std::string(10000, 'z').c_str()))
            committed = file.commit();
        else
            committed = false;
    }
    // The limit binds the whole process, so it is lifted before the checks, which may themselves
    // print to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(committed);
    EXPECT_EQ(readBytes(target), "old");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"settings.xml"});
}

namespace fs = std::filesystem;

// A save through links replaces the file at their end, in that file's own directory,
// and leaves each link as it was.
TEST(AtomicTextFile, ReplacesTheFileAtTheEndOfSymbolicLinks)
{
    TempDir dir;
    fs::create_directory(dir.path("real"));
    fs::create_directory(dir.path("links"));
    writeBytes(dir.path("real/s.xml"), "old");
    fs::permissions(dir.path("real/s.xml"), fs::perms::owner_read | fs::perms::owner_write);
    // Two relative links, the second into another directory.
    fs::create_symlink("second", dir.path("links/first"));
    // A relative link is resolved from the directory that holds it: "second" stays in links, and
    // this one climbs out of links into real.
    fs::create_symlink("../real/s.xml", dir.path("links/second"));

    AtomicTextFile file;
    ASSERT_TRUE(file.create(dir.path("links/first").c_str()));
    ASSERT_TRUE(file.write("new\n"));
    ASSERT_TRUE(file.commit());

    EXPECT_EQ(readBytes(dir.path("real/s.xml")), "new\r\n");
    // The new file has taken over the owner-only permissions of the file it replaced.
    EXPECT_EQ(
        fs::status(dir.path("real/s.xml")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::read_symlink(dir.path("links/first")), "second");
    EXPECT_EQ(fs::read_symlink(dir.path("links/second")), "../real/s.xml");
    EXPECT_EQ(TempDir::entriesOf(dir.path("real")), std::vector<std::string>{"s.xml"});
    EXPECT_EQ(TempDir::entriesOf(dir.path("links")).size(), 2u);
}

TEST(AtomicTextFile, ALinkToNothingGetsTheFileItNames)
{
    TempDir dir;
    fs::create_directory(dir.path("real"));
    // The target of the link does not exist yet. The commit without a write creates it as an empty
    // file and keeps the link.
    fs::create_symlink(dir.path("real/s.xml"), dir.path("s.xml"));
    AtomicTextFile file;
    ASSERT_TRUE(file.create(dir.path("s.xml").c_str()));
    ASSERT_TRUE(file.commit());
    EXPECT_TRUE(fs::is_symlink(dir.path("s.xml")));
    EXPECT_EQ(readBytes(dir.path("real/s.xml")), "");
}

TEST(AtomicTextFile, LinksThatGoRoundFailWithTheSystemsReason)
{
    TempDir dir;
    // The links point at each other, so following them never reaches a file. The create reports
    // this itself, and no temporary file joins the two links.
    fs::create_symlink("b", dir.path("a"));
    fs::create_symlink("a", dir.path("b"));
    AtomicTextFile file;
    EXPECT_FALSE(file.create(dir.path("a").c_str()));
    EXPECT_EQ(file.error().kind, FileError::Kind::System);
    EXPECT_EQ(file.error().code, ELOOP);
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(dir.entries().size(), 2u);
}

// Replacing a pipe or a device with a file would take its place for every program
// that uses it (a save to /dev/null as root would leave a file there): refused, with
// nothing written, directly or through a link.
TEST(AtomicTextFile, ATargetThatIsNoRegularFileIsRefusedAndStays)
{
    TempDir dir;
    ASSERT_EQ(mkfifo(dir.path("pipe").c_str(), 0600), 0);
    fs::create_symlink("pipe", dir.path("link"));
    // Each name gets a fresh writer. The pipe and the link must both outlast each refused save,
    // with no third entry beside them.
    for (const char* name : {"pipe", "link"}) {
        SCOPED_TRACE(name);
        AtomicTextFile file;
        EXPECT_FALSE(file.create(dir.path(name).c_str()));
        EXPECT_EQ(file.error().kind, FileError::Kind::NotARegularFile);
        EXPECT_FALSE(file.write("x\n"));
        EXPECT_FALSE(file.commit());
        EXPECT_TRUE(fs::is_fifo(dir.path("pipe")));
        EXPECT_TRUE(fs::is_symlink(dir.path("link")));
        EXPECT_EQ(dir.entries().size(), 2u);
    }
}

TEST(AtomicTextFile, KeepsTheOldFilesPermissions)
{
    TempDir dir;
    const std::string target = dir.path("settings.xml");
    writeBytes(target, "old");
    // The commit puts a new file in place of the old one, so the permissions survive only if the
    // writer carries them over. Owner-only rights make a loss visible under a usual umask.
    std::filesystem::permissions(
        target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    AtomicTextFile file;
    ASSERT_TRUE(file.create(target.c_str()));
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(std::filesystem::status(target).permissions(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

} // namespace
} // namespace Zalvoria::Platform
