#pragma once

#include "platform/OsFile.h"

#include <cstdint>

namespace Zalvoria::Platform {

// Why a file could not be opened, written or replaced.
struct FileError {
    enum class Kind : int32_t {
        None,
        PathRefused, // absent, empty, or longer than OsFile::kMaxPath characters
        System, // the system refused: `code` says why
        // The file may be written but its directory may not, so no new file can be
        // made beside it to replace it whole; `code` is the system's reason.
        DirectoryNotWritable,
        // Something other than a file or a directory is there (a device, a pipe), which
        // a new file would take the place of.
        NotARegularFile,
    };
    Kind kind = Kind::None;
    int32_t code = 0; // errno, or GetLastError on Windows
};

// Reads a text file line by line. Lines end in CR LF on disk on every platform;
// a CR LF arrives as one line feed.
class TextFileReader {
public:
    bool open(const char* path);

    // Reads up to and including the next line feed, at most capacity - 1 characters,
    // and a NUL; a longer line arrives in several pieces. false when nothing is left
    // or the file cannot be read.
    bool readLine(char* line, int32_t capacity);

    // Why open failed, or why the file could not be read to its end.
    const FileError& error() const { return mError; }

private:
    // The next byte of the file, -1 at its end.
    int32_t next();
    int32_t peek();

    OsFile mFile;
    char mChunk[1024];
    int32_t mLength = 0;
    int32_t mPosition = 0;
    FileError mError;
};

// Writes a text file whose line feeds become CR LF on disk. Everything goes to a
// fresh file beside the target, which replaces the target only on commit(): a
// write that fails anywhere leaves the old file as it was and no temporary file.
// A target that is a symbolic link stays one: the file it leads to is replaced, in
// that file's own directory.
class AtomicTextFile {
public:
    AtomicTextFile() = default;
    ~AtomicTextFile();
    AtomicTextFile(const AtomicTextFile&) = delete;
    AtomicTextFile& operator=(const AtomicTextFile&) = delete;

    bool create(const char* path);
    bool write(const char* text);
    // Puts the file on the disk and replaces the target with it.
    bool commit();

    // Why the first step that failed did.
    const FileError& error() const { return mError; }

private:
    // Records the system's reason for the step that just failed; false.
    bool failed();
    bool flush();
    void discard();
    bool nameTemporaryBeside(const char* path, uint32_t attempt);

    OsFile mFile;
    // The file replaced: the host's path with its links followed.
    char mTarget[OsFile::kMaxResolvedPath + 1] = {};
    char mTemporary[OsFile::kMaxResolvedPath + 40] = {};
    char mBuffer[1024];
    int32_t mUsed = 0;
    bool mFailed = false;
    FileError mError;
};

} // namespace Zalvoria::Platform
