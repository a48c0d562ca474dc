#pragma once

#include "interface/ByteSink.h"
#include "interface/Failures.h"
#include "platform/OsFile.h"

#include <cstdint>

namespace Zalvoria::Platform {

// Writes a file whole or not at all. Everything goes to a fresh file beside the
// target, which replaces the target only on commit(): a write that fails anywhere
// leaves the old file as it was and no temporary file. A target that is a symbolic
// link stays one: the file it leads to is replaced, in that file's own directory. A
// device or a pipe is not replaced, nor is a file the caller may not write.
class AtomicFile final : public ByteSink {
public:
    AtomicFile() = default;
    ~AtomicFile() override;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // `maxPath`: the longest path accepted, a host's by default.
    bool create(const char* path, int32_t maxPath = OsFile::kMaxPath);
    // The bytes as they are.
    bool write(const char* bytes, int32_t length) override;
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
    static void removeLeftoversBeside(const char* path);

    OsFile mFile;
    // The file replaced: the host's path with its links followed.
    char mTarget[OsFile::kMaxResolvedPath + 1] = {};
    char mTemporary[OsFile::kMaxResolvedPath + 104] = {};
    char mBuffer[4096];
    int32_t mUsed = 0;
    bool mFailed = false;
    FileError mError;
};

} // namespace Zalvoria::Platform
