#pragma once

#include "interface/Limits.h"

#include <cstdint>

namespace Zalvoria::Platform {

// The operating system's unbuffered file calls, behind one small interface; the
// text-file classes add line ends and buffering on top. Nothing here allocates.
class OsFile {
public:
    // The longest path the library accepts from a host.
    static constexpr int32_t kMaxPath = kMaxPathLength;
    // The longest path the library works with once the links of a host's path are
    // followed.
    static constexpr int32_t kMaxResolvedPath = 4095;

    OsFile() = default;
    ~OsFile() { close(); }
    OsFile(const OsFile&) = delete;
    OsFile& operator=(const OsFile&) = delete;

    // What an open file is.
    enum class Kind {
        Regular,
        Directory,
        Pipe, // a pipe or a named pipe (FIFO), which is read as it comes
        Device, // anything else: a terminal, /dev/zero, a disk
    };

    // Opens for reading without waiting for a writer: a named pipe that no program
    // writes to opens at once and reads as ended.
    bool openForReading(const char* path);
    // What the open file is, and for a regular file its size in bytes.
    Kind kind(int64_t& size) const;
    // Creates a file that must not exist yet.
    bool createNew(const char* path);
    // Gives the open file the permissions of the file at `path`, when there is one,
    // so that replacing a file keeps who may read it.
    void adoptPermissionsOf(const char* path);

    // Bytes read, 0 at the end of the file, -1 on an error. A pipe is waited for until
    // it gives bytes or ends.
    int32_t read(char* buffer, int32_t capacity);
    bool writeAll(const char* data, int32_t length);
    // Puts the written data on the disk.
    bool sync();
    // Closes the file; false when the last writes could not be completed.
    bool close();
    bool isOpen() const;

private:
#if defined(_WIN32)
    void* mHandle = nullptr;
#else
    int mDescriptor = -1;
#endif
};

// A host's path: present, not empty and within the length the library accepts.
inline bool isAcceptedPath(const char* path, int32_t maxPath = OsFile::kMaxPath)
{
    if (!path || path[0] == '\0')
        return false;
    for (int32_t i = 0; i <= maxPath; ++i) {
        if (path[i] == '\0')
            return true;
    }
    return false;
}

// The length of the directory part of `path`, its last separator included; 0 when
// the path names no directory.
int32_t directoryLength(const char* path);

// The file that a save to `path` replaces: the file at the end of its symbolic links
// (a relative link is taken from the link's directory), or `path` itself when it is
// no link. A link to nothing gives the file it names, which the save creates. False,
// with the system's reason, when the links go round or the file's path does not fit.
bool followLinks(const char* path, char* resolved, int32_t capacity);

// What a new file put in the place of `path`, its links followed, would replace.
enum class WriteTarget {
    Other, // nothing, a directory, or a file whose access cannot be told
    Writable, // a regular file the caller may write
    NotWritable, // a regular file the caller may not write; lastSystemError says why
    NotAFile, // a device or a pipe, which a renamed file must not replace
};
WriteTarget writeTargetAt(const char* path);
// Whether the system's code (of lastSystemError) says that the caller may not write
// there, rather than that the disk is full or the name is taken.
bool isPermissionError(int32_t code);

// Replaces `target` by `source` in one step: a reader sees either file whole.
bool replaceFile(const char* source, const char* target);
bool removeFile(const char* path);
// A number that tells this process's temporary files from another's.
uint32_t processId();
// Whether no process of that number runs, so that the files it named after itself
// are nobody's. False when that cannot be told.
bool isProcessGone(uint32_t process);

// The regular files that this process's user owns in the directory of a path, one
// at a time and without allocating, so that a save can remove what its own earlier
// runs left there. Where the system lists no directory that way (Windows), there are
// none.
class OwnedFiles {
public:
    // The directory of `path`: the part before its last separator, "." for none.
    explicit OwnedFiles(const char* path);
    ~OwnedFiles();
    OwnedFiles(const OwnedFiles&) = delete;
    OwnedFiles& operator=(const OwnedFiles&) = delete;

    // The next one's name, null at the end.
    const char* next();
    // Removes the file that next() named last.
    bool removeCurrent();

private:
#if defined(__linux__)
    bool fill();

    int mDirectory = -1;
    alignas(8) char mEntries[2048];
    int32_t mUsed = 0;
    int32_t mOffset = 0;
    const char* mCurrent = nullptr;
#endif
};

// Elsewhere no directory is listed that way: none is found.
#if !defined(__linux__)
inline OwnedFiles::OwnedFiles(const char* /*path*/) { }
inline OwnedFiles::~OwnedFiles() = default;
inline const char* OwnedFiles::next()
{
    return nullptr;
}
inline bool OwnedFiles::removeCurrent()
{
    return false;
}
#endif
// Paths are UTF-8 from now on, not in the ANSI code page of Windows' narrow file
// functions; elsewhere a path is its bytes either way.
void takePathsInUtf8();

// The system's code for why the last file call of this thread failed (errno, or
// GetLastError on Windows).
int32_t lastSystemError();

} // namespace Zalvoria::Platform
