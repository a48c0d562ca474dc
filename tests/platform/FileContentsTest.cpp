#include "platform/FileContents.h"
#include "interface/Limits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace Zalvoria::Platform {
namespace {

using Testing::TempDir;
using Testing::writeBytes;
using Kind = FileError::Kind;

// The bytes read from `path` into a buffer of `capacity`, or "<failed>".
std::string contentsOf(const std::string& path, int32_t capacity, FileError* error = nullptr)
{
    std::vector<char> buffer(static_cast<size_t>(capacity));
    FileContents contents(buffer.data(), capacity);
    const bool read = contents.read(path.c_str());
    if (error)
        *error = contents.error();
    return read ? std::string(buffer.data(), static_cast<size_t>(contents.length())) : "<failed>";
}

TEST(FileContents, ReadsAFileWholeUpToTheCapacity)
{
    TempDir dir;
    std::string bytes;
    for (int i = 0; i < 3000; ++i)
        bytes += static_cast<char>(i % 256);
    writeBytes(dir.path("f"), bytes);
    EXPECT_EQ(contentsOf(dir.path("f"), 3000), bytes);
    FileError error;
    EXPECT_EQ(contentsOf(dir.path("f"), 2999, &error), "<failed>");
    EXPECT_EQ(error.kind, Kind::TooLarge);
    writeBytes(dir.path("empty"), "");
    EXPECT_EQ(contentsOf(dir.path("empty"), 10), "");
}

TEST(FileContents, RefusesWhatIsNoReadableFileWithItsReason)
{
    TempDir dir;
    const struct {
        std::string path;
        Kind kind;
        int32_t code;
    } cases[] = {
        /* 0*/ {dir.path("missing"), Kind::System, ENOENT},
        /* 1*/ {dir.root().string(), Kind::System, EISDIR},
        /* 2*/ {"/dev/zero", Kind::NotARegularFile, 0},
        /* 3*/ {"", Kind::PathRefused, 0},
        /* 4*/ {std::string(kMaxPathLength + 1, 'p'), Kind::PathRefused, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        FileError error;
        EXPECT_EQ(contentsOf(c.path, 100, &error), "<failed>");
        EXPECT_EQ(error.kind, c.kind);
        EXPECT_EQ(error.code, c.code);
    }
}

// A pipe tells its length only by ending: it is read as it comes, up to the capacity.
// The writer here writes only after the reader has begun, as a slow program would.
TEST(FileContents, ReadsAPipeAsItComesAndRefusesOneThatGivesTooMuch)
{
    const auto piped = [](const std::string& bytes, int32_t capacity, FileError* error) {
        int ends[2];
        if (pipe(ends) != 0)
            return std::string("<no pipe>");
        const pid_t writer = fork();
        if (writer == 0) {
            close(ends[0]);
            usleep(50000);
            for (size_t at = 0; at < bytes.size();) {
                const ssize_t put = write(ends[1], bytes.data() + at, bytes.size() - at);
                if (put <= 0)
                    break;
                at += static_cast<size_t>(put);
            }
            _exit(0);
        }
        close(ends[1]);
        // As a shell's process substitution names it.
        std::string got = contentsOf("/dev/fd/" + std::to_string(ends[0]), capacity, error);
        close(ends[0]);
        waitpid(writer, nullptr, 0);
        return got;
    };
    EXPECT_EQ(piped("settings\r\n", 100, nullptr), "settings\r\n");
    FileError error;
    EXPECT_EQ(piped(std::string(5000, 'x'), 4096, &error), "<failed>");
    EXPECT_EQ(error.kind, Kind::TooLarge);
}

// Opening a named pipe for reading would wait until a program opens it for writing.
TEST(FileContents, DoesNotWaitForANamedPipeThatNoProgramWritesTo)
{
    TempDir dir;
    ASSERT_EQ(mkfifo(dir.path("pipe").c_str(), 0600), 0);
    FileError error;
    EXPECT_EQ(contentsOf(dir.path("pipe"), 100, &error), "<failed>");
    EXPECT_EQ(error.kind, Kind::NoWriter);
}

} // namespace
} // namespace Zalvoria::Platform
