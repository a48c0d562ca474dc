#include "platform/FileContents.h"

#include "platform/OsFile.h"

namespace Zalvoria::Platform {

FileContents::FileContents(char* buffer, int32_t capacity)
    : mBuffer(buffer)
    , mCapacity(buffer && capacity > 0 ? capacity : 0)
{
}

bool FileContents::read(const char* path)
{
    mLength = 0;
    mError = {};
    mFailedToOpen = false;
    if (!isAcceptedPath(path))
        return fail(FileError::Kind::PathRefused, 0, true);
    OsFile file;
    if (!file.openForReading(path))
        return fail(FileError::Kind::System, lastSystemError(), true);
    int64_t size = 0;
    const OsFile::Kind kind = file.kind(size);
    if (kind == OsFile::Kind::Device)
        return fail(FileError::Kind::NotARegularFile, 0, true);
    if (kind == OsFile::Kind::Regular && size > mCapacity)
        return fail(FileError::Kind::TooLarge, 0, false);
    // A file may grow while it is read, and a pipe tells its length only by ending.
    for (;;) {
        char beyond = 0;
        const bool full = mLength == mCapacity;
        const int32_t got = full ? file.read(&beyond, 1) : file.read(mBuffer + mLength, mCapacity - mLength);
        if (got < 0)
            return fail(FileError::Kind::System, lastSystemError(), false);
        if (got == 0)
            break;
        if (full)
            return fail(FileError::Kind::TooLarge, 0, false);
        mLength += got;
    }
    // A named pipe ends at once when no program has it open for writing.
    if (kind == OsFile::Kind::Pipe && mLength == 0)
        return fail(FileError::Kind::NoWriter, 0, false);
    return true;
}

bool FileContents::fail(FileError::Kind kind, int32_t code, bool opening)
{
    mLength = 0;
    mError = {kind, code};
    mFailedToOpen = opening;
    return false;
}

} // namespace Zalvoria::Platform
