#include "platform/TextFile.h"

#include "util/Result.h"
#include "util/StringUtil.h"

namespace Zalvoria::Platform {

namespace {

// A host's path: present and within the length the library accepts.
bool isAcceptedPath(const char* path)
{
    if (!path || path[0] == '\0')
        return false;
    for (int32_t i = 0; i <= OsFile::kMaxPath; ++i) {
        if (path[i] == '\0')
            return true;
    }
    return false;
}

} // namespace

bool TextFileReader::open(const char* path)
{
    mLength = 0;
    mPosition = 0;
    mError = {};
    if (!isAcceptedPath(path)) {
        mError.kind = FileError::Kind::PathRefused;
        return false;
    }
    if (mFile.openForReading(path))
        return true;
    mError = {FileError::Kind::System, lastSystemError()};
    return false;
}

int32_t TextFileReader::peek()
{
    if (mPosition == mLength) {
        mPosition = 0;
        mLength = mFile.isOpen() ? mFile.read(mChunk, sizeof mChunk) : 0;
        if (mLength <= 0) {
            // A file that fails half-way (a directory, a disk fault) has not ended.
            if (mLength < 0)
                mError = {FileError::Kind::System, lastSystemError()};
            mLength = 0;
            mFile.close();
            return -1;
        }
    }
    return static_cast<unsigned char>(mChunk[mPosition]);
}

int32_t TextFileReader::next()
{
    const int32_t c = peek();
    if (c >= 0)
        ++mPosition;
    return c;
}

bool TextFileReader::readLine(char* line, int32_t capacity)
{
    if (!line || capacity < 2)
        return false;
    int32_t length = 0;
    while (length < capacity - 1) {
        int32_t c = next();
        if (c < 0)
            break;
        if (c == '\r' && peek() == '\n')
            c = next();
        line[length++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    line[length] = '\0';
    return length > 0;
}

AtomicTextFile::~AtomicTextFile()
{
    discard();
}

bool AtomicTextFile::create(const char* path)
{
    discard();
    mError = {};
    if (!isAcceptedPath(path)) {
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

bool AtomicTextFile::failed()
{
    mError = {FileError::Kind::System, lastSystemError()};
    return false;
}

// "<directory>/.zalmenu-<process>-<n>.tmp": in the target's directory, so that the
// replace is a rename within one file system, and short whatever the target's name.
bool AtomicTextFile::nameTemporaryBeside(const char* path, uint32_t attempt)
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

bool AtomicTextFile::write(const char* text)
{
    if (!mFile.isOpen() || !text)
        return false;
    for (const char* p = text; *p != '\0' && !mFailed; ++p) {
        // Room for a CR LF pair.
        if (mUsed + 2 > static_cast<int32_t>(sizeof mBuffer) && !flush())
            break;
        if (*p == '\n')
            mBuffer[mUsed++] = '\r';
        mBuffer[mUsed++] = *p;
    }
    return !mFailed;
}

bool AtomicTextFile::flush()
{
    if (mUsed > 0 && !mFile.writeAll(mBuffer, mUsed)) {
        mFailed = true;
        failed();
    }
    mUsed = 0;
    return !mFailed;
}

bool AtomicTextFile::commit()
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

void AtomicTextFile::discard()
{
    mFile.close();
    if (mTemporary[0] != '\0')
        removeFile(mTemporary);
    mTemporary[0] = '\0';
    mUsed = 0;
}

} // namespace Zalvoria::Platform
