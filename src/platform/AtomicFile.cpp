#include "platform/AtomicFile.h"

#include "interface/Result.h"
#include "util/StringUtil.h"

#include <cstring>

namespace Zalvoria::Platform {

AtomicFile::~AtomicFile()
{
    discard();
}

bool AtomicFile::create(const char* path, int32_t maxPath)
{
    discard();
    mError = {};
    if (!isAcceptedPath(path, maxPath)) {
        mError.kind = FileError::Kind::PathRefused;
        return false;
    }
    if (!followLinks(path, mTarget, sizeof mTarget))
        return failed();
    const WriteTarget target = writeTargetAt(mTarget);
    switch (target) {
    case WriteTarget::NotAFile:
        mError.kind = FileError::Kind::NotARegularFile;
        return false;
    case WriteTarget::NotWritable:
        // A new file put in its place would take it from its owner: refuse, as
        // writing it in place would be refused.
        return failed();
    default:
        break;
    }
    // A stale file of an earlier run may hold a name; try a few others.
    for (uint32_t attempt = 0; attempt < 16; ++attempt) {
        if (!nameTemporaryBeside(mTarget, attempt)) {
            mError.kind = FileError::Kind::PathRefused;
            break;
        }
        if (mFile.createNew(mTemporary)) {
            mFile.adoptPermissionsOf(mTarget);
            mUsed = 0;
            mFailed = false;
            return true;
        }
        failed();
    }
    mTemporary[0] = '\0';
    // Writing such a file in place could leave it half-written, and a copy of the old
    // one kept elsewhere would be a file the host never named: refuse, and say why.
    if (mError.kind == FileError::Kind::System && isPermissionError(mError.code)
        && target == WriteTarget::Writable)
        mError.kind = FileError::Kind::DirectoryNotWritable;
    return false;
}

bool AtomicFile::failed()
{
    mError = {FileError::Kind::System, lastSystemError()};
    return false;
}

// "<directory>/.zalmenu-<process>-<n>.tmp": in the target's directory, so that the
// replace is a rename within one file system, and short whatever the target's name.
bool AtomicFile::nameTemporaryBeside(const char* path, uint32_t attempt)
{
    static uint32_t sequence = 0;
    char number[12];
    const auto capacity = static_cast<int32_t>(sizeof mTemporary);
    const bool named = StringUtil::Copy(path, directoryLength(path), mTemporary, capacity) == kSuccess
        && StringUtil::Append(".zalmenu-", mTemporary, capacity) == kSuccess
        && StringUtil::FormatDecimal(number, sizeof number, processId()) > 0
        && StringUtil::Append(number, mTemporary, capacity) == kSuccess
        && StringUtil::Append("-", mTemporary, capacity) == kSuccess
        && StringUtil::FormatDecimal(number, sizeof number, sequence++ + attempt) > 0
        && StringUtil::Append(number, mTemporary, capacity) == kSuccess
        && StringUtil::Append(".tmp", mTemporary, capacity) == kSuccess;
    return named;
}

bool AtomicFile::write(const char* bytes, int32_t length)
{
    if (!mFile.isOpen() || length < 0 || (length > 0 && !bytes))
        return false;
    while (length > 0 && !mFailed) {
        if (mUsed == static_cast<int32_t>(sizeof mBuffer) && !flush())
            break;
        const int32_t room = static_cast<int32_t>(sizeof mBuffer) - mUsed;
        const int32_t taken = length < room ? length : room;
        std::memcpy(mBuffer + mUsed, bytes, static_cast<size_t>(taken));
        mUsed += taken;
        bytes += taken;
        length -= taken;
    }
    return !mFailed;
}

bool AtomicFile::flush()
{
    if (mUsed > 0 && !mFile.writeAll(mBuffer, mUsed)) {
        mFailed = true;
        failed();
    }
    mUsed = 0;
    return !mFailed;
}

bool AtomicFile::commit()
{
    if (!mFile.isOpen())
        return false;
    const bool written = flush() && (mFile.sync() || failed()) && (mFile.close() || failed());
    if (!written || !(replaceFile(mTemporary, mTarget) || failed())) {
        discard();
        return false;
    }
    mTemporary[0] = '\0';
    return true;
}

void AtomicFile::discard()
{
    mFile.close();
    if (mTemporary[0] != '\0')
        removeFile(mTemporary);
    mTemporary[0] = '\0';
    mUsed = 0;
}

} // namespace Zalvoria::Platform
