#pragma once

#include "interface/Failures.h"

#include <cstdint>

namespace Zalvoria::Platform {

// The bytes of a file, read whole through one open: a regular file or a pipe (a named
// pipe, process substitution, standard input), at most `capacity` bytes. A device is
// not read, a named pipe that no program writes to is not waited for, and a file or
// pipe with more bytes than the capacity is refused once that is known.
class FileContents {
public:
    FileContents(char* buffer, int32_t capacity);

    // The file's bytes into the buffer; false with error() set when they could not
    // all be had.
    bool read(const char* path);

    int32_t length() const { return mLength; }
    const FileError& error() const { return mError; }
    // Whether the last failure came before the file was open.
    bool failedToOpen() const { return mFailedToOpen; }

private:
    bool fail(FileError::Kind kind, int32_t code, bool opening);

    char* mBuffer;
    int32_t mCapacity;
    int32_t mLength = 0;
    FileError mError;
    bool mFailedToOpen = false;
};

} // namespace Zalvoria::Platform
