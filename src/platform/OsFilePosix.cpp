#include "platform/OsFile.h"

#include "interface/Result.h"
#include "util/StringUtil.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <dirent.h>
#endif

namespace Zalvoria::Platform {

namespace {

// The directory of `path` ("." when it names none), for syncing a rename.
bool directoryOf(const char* path, char* directory, int32_t capacity)
{
    const int32_t length = directoryLength(path);
    if (length == 0)
        return StringUtil::CopyAll(".", directory, capacity) == kSuccess;
    // "/file" lives in "/", "a/b/file" in "a/b".
    return StringUtil::Copy(path, length == 1 ? 1 : length - 1, directory, capacity) == kSuccess;
}

} // namespace

bool OsFile::openForReading(const char* path)
{
    close();
    // Without O_NONBLOCK, opening a named pipe waits until a program opens it for
    // writing, which may be never.
    do {
        mDescriptor = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (mDescriptor < 0 && errno == EINTR);
    return mDescriptor >= 0;
}

OsFile::Kind OsFile::kind(int64_t& size) const
{
    struct stat status { };
    size = 0;
    if (::fstat(mDescriptor, &status) != 0)
        return Kind::Device;
    if (S_ISREG(status.st_mode)) {
        size = static_cast<int64_t>(status.st_size);
        return Kind::Regular;
    }
    if (S_ISDIR(status.st_mode))
        return Kind::Directory;
    if (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode))
        return Kind::Pipe;
    return Kind::Device;
}

bool OsFile::createNew(const char* path)
{
    // O_EXCL below makes the call fail when the name is taken, even by a symbolic link, so an
    // existing file is never truncated.
    close();
    // 0666 lets the umask decide, as for any file a program creates.
    mDescriptor = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return mDescriptor >= 0;
}

void OsFile::adoptPermissionsOf(const char* path)
{
    struct stat existing { };
    // The mask drops the file type from the mode and keeps the permission bits: 0100640 becomes
    // 0640. The result of fchmod is not checked, so a refusal leaves the mode the file was created
    // with.
    if (mDescriptor >= 0 && ::stat(path, &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(mDescriptor, existing.st_mode & 07777);
}

int32_t OsFile::read(char* buffer, int32_t capacity)
{
    for (;;) {
        const ssize_t got = ::read(mDescriptor, buffer, static_cast<size_t>(capacity));
        if (got >= 0)
            return static_cast<int32_t>(got);
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // A pipe whose writer has not written yet: wait for its bytes or its end.
            pollfd ready{mDescriptor, POLLIN, 0};
            if (::poll(&ready, 1, -1) < 0 && errno != EINTR)
                return -1;
            continue;
        }
        if (errno != EINTR)
            return -1;
    }
}

bool OsFile::writeAll(const char* data, int32_t length)
{
    // write may take only part of the data. If it takes 600 of 1000 bytes, the next round starts
    // 600 further on with 400 left.
    while (length > 0) {
        const ssize_t written = ::write(mDescriptor, data, static_cast<size_t>(length));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        length -= static_cast<int32_t>(written);
    }
    return true;
}

bool OsFile::sync()
{
    return ::fsync(mDescriptor) == 0;
}

bool OsFile::close()
{
    if (mDescriptor < 0)
        return true;
    const int result = ::close(mDescriptor);
    // The descriptor is forgotten even when close reports an error, because its number may already
    // belong to another file and must not be closed twice.
    mDescriptor = -1;
    return result == 0;
}

bool OsFile::isOpen() const
{
    return mDescriptor >= 0;
}

int32_t directoryLength(const char* path)
{
    int32_t length = 0;
    // Keeps the position after the last '/' seen: "a/b/file" gives 4, "/file" gives 1 and "file"
    // gives 0.
    for (int32_t i = 0; path[i] != '\0'; ++i) {
        if (path[i] == '/')
            length = i + 1;
    }
    return length;
}

bool followLinks(const char* path, char* resolved, int32_t capacity)
{
    // As many links as Linux follows in one path before it gives up with ELOOP.
    constexpr int kMaxLinks = 40;
    if (StringUtil::CopyAll(path, resolved, capacity) != kSuccess) {
        errno = ENAMETOOLONG;
        return false;
    }
    char link[OsFile::kMaxResolvedPath + 1];
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        // Only the last part of the path is read as a link here; links among its directories are
        // followed by the system itself.
        const ssize_t length = ::readlink(resolved, link, sizeof link);
        // No link (or nothing there): this is the file. Creating its new copy will
        // tell why it cannot be written, if it cannot.
        if (length < 0)
            return true;
        // readlink cuts a long target without an error and adds no NUL. A completely filled buffer
        // may therefore be a cut one, and it leaves no room for the NUL either.
        if (length == static_cast<ssize_t>(sizeof link)) {
            errno = ENAMETOOLONG;
            return false;
        }
        link[length] = '\0';
        // An absolute link replaces the whole path, a relative one only the file name: "/a/b"
        // linking to "c" becomes "/a/c".
        resolved[link[0] == '/' ? 0 : directoryLength(resolved)] = '\0';
        if (StringUtil::Append(link, resolved, capacity) != kSuccess) {
            errno = ENAMETOOLONG;
            return false;
        }
    }
    errno = ELOOP;
    return false;
}

WriteTarget writeTargetAt(const char* path)
{
    struct stat existing { };
    if (::stat(path, &existing) != 0 || S_ISDIR(existing.st_mode))
        return WriteTarget::Other;
    if (!S_ISREG(existing.st_mode))
        return WriteTarget::NotAFile;
    // AT_EACCESS asks with the effective user and group, the ones open goes by; plain access would
    // use the real ones.
    return ::faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) == 0 ? WriteTarget::Writable
                                                              : WriteTarget::NotWritable;
}

bool isPermissionError(int32_t code)
{
    return code == EACCES || code == EPERM;
}

bool replaceFile(const char* source, const char* target)
{
    // rename swaps the name in one step but works only within one file system, so `source` must be
    // on the same one as `target`.
    if (std::rename(source, target) != 0)
        return false;
    // Make the new directory entry durable too; the data is in place either way.
    char directory[OsFile::kMaxResolvedPath + 1];
    if (directoryOf(target, directory, sizeof directory)) {
        const int descriptor = ::open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor >= 0) {
            ::fsync(descriptor);
            ::close(descriptor);
        }
    }
    return true;
}

bool removeFile(const char* path)
{
    return ::unlink(path) == 0;
}

uint32_t processId()
{
    return static_cast<uint32_t>(::getpid());
}

bool isProcessGone(uint32_t process)
{
    // A process of another user that runs answers EPERM: it is not gone.
    return process > 0 && process <= static_cast<uint32_t>(INT32_MAX)
        && ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

void takePathsInUtf8() { }

int32_t lastSystemError()
{
    return errno;
}

#if defined(__linux__)

OwnedFiles::OwnedFiles(const char* path)
{
    char directory[OsFile::kMaxResolvedPath + 1];
    if (directoryOf(path, directory, sizeof directory))
        mDirectory = ::open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

OwnedFiles::~OwnedFiles()
{
    if (mDirectory >= 0)
        ::close(mDirectory);
}

// The next block of entries; readdir would allocate its buffer, getdents64 fills ours.
bool OwnedFiles::fill()
{
    const ssize_t got = ::getdents64(mDirectory, mEntries, sizeof mEntries);
    mUsed = got > 0 ? static_cast<int32_t>(got) : 0;
    mOffset = 0;
    return mUsed > 0;
}

const char* OwnedFiles::next()
{
    mCurrent = nullptr;
    while (mDirectory >= 0 && (mOffset < mUsed || fill())) {
        const auto* entry = reinterpret_cast<const struct dirent64*>(mEntries + mOffset);
        mOffset += entry->d_reclen;
        struct stat status { };
        if (::fstatat(mDirectory, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)
            && status.st_uid == ::geteuid()) {
            mCurrent = entry->d_name;
            return mCurrent;
        }
    }
    return nullptr;
}

bool OwnedFiles::removeCurrent()
{
    return mCurrent && ::unlinkat(mDirectory, mCurrent, 0) == 0;
}

#endif

} // namespace Zalvoria::Platform
