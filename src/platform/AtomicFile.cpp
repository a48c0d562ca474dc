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
            removeLeftoversBeside(mTarget);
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

namespace {

constexpr char kTag[] = ".zalmenu-";
constexpr int32_t kTagLength = static_cast<int32_t>(sizeof kTag - 1);
constexpr char kEnding[] = ".tmp";
constexpr int32_t kEndingLength = static_cast<int32_t>(sizeof kEnding - 1);
// The bytes of the target's name that its temporary file's name shows.
constexpr int32_t kNameShown = 64;
constexpr int32_t kMaxProcessDigits = 10;

// A byte of the target's name that means the same in every code page and on every
// file system; any other is shown as '_'.
bool keptAsItIs(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'
        || c == '_';
}

// Where the decimal digits that end the first `end` characters begin.
int32_t digitsBefore(const char* text, int32_t end)
{
    while (end > 0 && text[end - 1] >= '0' && text[end - 1] <= '9')
        --end;
    return end;
}

// The process that a temporary file of a save is named after: "." then any name,
// then ".zalmenu-<process>-<n>.tmp". False for a name of any other kind.
bool processOfTemporary(const char* name, uint32_t& process)
{
    const int32_t length = StringUtil::Length(name);
    const int32_t numberEnd = length - kEndingLength;
    if (name[0] != '.' || numberEnd <= 0 || !StringUtil::StartsWith(name + numberEnd, kEnding, kEndingLength))
        return false;
    const int32_t number = digitsBefore(name, numberEnd);
    if (number == numberEnd || number == 0 || name[number - 1] != '-')
        return false;
    const int32_t digits = digitsBefore(name, number - 1);
    const int32_t digitCount = number - 1 - digits;
    if (digitCount == 0 || digitCount > kMaxProcessDigits || digits < kTagLength
        || !StringUtil::StartsWith(name + digits - kTagLength, kTag, kTagLength))
        return false;
    const uint64_t value = StringUtil::ParseDecimal(name + digits, digitCount);
    if (value > UINT32_MAX)
        return false;
    process = static_cast<uint32_t>(value);
    return true;
}

} // namespace

// "<directory>/.<name>.zalmenu-<process>-<n>.tmp": in the target's directory, so that
// the replace is a rename within one file system; named after the target, so that a
// person sees whose it is, and after the process, so that a later save can tell that
// its run is gone.
bool AtomicFile::nameTemporaryBeside(const char* path, uint32_t attempt)
{
    static uint32_t sequence = 0;
    const int32_t directory = directoryLength(path);
    const auto capacity = static_cast<int32_t>(sizeof mTemporary);
    if (StringUtil::Copy(path, directory, mTemporary, capacity) != kSuccess
        || StringUtil::Append(".", mTemporary, capacity) != kSuccess)
        return false;
    int32_t end = StringUtil::Length(mTemporary);
    for (const char* name = path + directory; *name != '\0' && name < path + directory + kNameShown; ++name) {
        if (end + 1 >= capacity)
            return false;
        mTemporary[end++] = keptAsItIs(*name) ? *name : '_';
    }
    mTemporary[end] = '\0';
    char number[12];
    return StringUtil::Append(kTag, mTemporary, capacity) == kSuccess
        && StringUtil::FormatDecimal(number, sizeof number, processId()) > 0
        && StringUtil::Append(number, mTemporary, capacity) == kSuccess
        && StringUtil::Append("-", mTemporary, capacity) == kSuccess
        && StringUtil::FormatDecimal(number, sizeof number, sequence++ + attempt) > 0
        && StringUtil::Append(number, mTemporary, capacity) == kSuccess
        && StringUtil::Append(kEnding, mTemporary, capacity) == kSuccess;
}

// A save killed before it could remove its temporary file left it; no one else will.
// Only files named so, of this user, whose process is gone are removed: never a save
// that runs beside this one, nor a file of anyone else.
void AtomicFile::removeLeftoversBeside(const char* path)
{
    OwnedFiles files(path);
    for (const char* name = files.next(); name; name = files.next()) {
        uint32_t process = 0;
        if (processOfTemporary(name, process) && process != processId() && isProcessGone(process))
            files.removeCurrent();
    }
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
