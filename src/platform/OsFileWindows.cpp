#include "platform/OsFile.h"

#include "interface/Result.h"
#include "util/StringUtil.h"

// GetFinalPathNameByHandleW came with Windows Vista.
#if !defined(_WIN32_WINNT) || _WIN32_WINNT < 0x0600
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0600
#endif
#include <windows.h>

namespace Zalvoria::Platform {

namespace {

HANDLE handleOf(void* handle)
{
    return handle ? static_cast<HANDLE>(handle) : INVALID_HANDLE_VALUE;
}

// Whether paths come in UTF-8 rather than in the narrow file functions' code page.
bool gUtf8Paths = false;

// The code page the library takes narrow paths in.
UINT fileCodePage()
{
    if (gUtf8Paths)
        return CP_UTF8;
    return AreFileApisANSI() ? CP_ACP : CP_OEMCP;
}

bool startsWith(const wchar_t* text, const wchar_t* start)
{
    for (; *start != L'\0'; ++text, ++start) {
        if (*text != *start)
            return false;
    }
    return true;
}

// A host's path in the long form of the file functions ("\\?\C:\dir\file"), which the
// 260-character limit of the narrow functions does not bind: a target of up to
// OsFile::kMaxPath characters leaves room for a temporary name beside it however
// long the current directory is.
class WidePath {
public:
    explicit WidePath(const char* path) { mValid = convert(path); }

    // Null when the path cannot be converted; the file functions then fail on it.
    const wchar_t* get() const { return mValid ? mLong : nullptr; }

private:
    static constexpr DWORD kCapacity = OsFile::kMaxResolvedPath + 1;

    bool convert(const char* path)
    {
        if (!path
            || MultiByteToWideChar(fileCodePage(), MB_ERR_INVALID_CHARS, path, -1, mLong, kCapacity) == 0)
            return false;
        // Already long, or a device: taken as it stands.
        if (startsWith(mLong, L"\\\\?\\") || startsWith(mLong, L"\\\\.\\"))
            return true;
        wchar_t full[kCapacity];
        const DWORD length = GetFullPathNameW(mLong, kCapacity, full, nullptr);
        if (length == 0 || length >= kCapacity) {
            SetLastError(ERROR_FILENAME_EXCED_RANGE);
            return false;
        }
        // "\\server\share\file" becomes "\\?\UNC\server\share\file".
        const bool unc = startsWith(full, L"\\\\");
        mLong[0] = L'\0';
        return append(unc ? L"\\\\?\\UNC\\" : L"\\\\?\\", mLong, kCapacity)
            && append(unc ? full + 2 : full, mLong, kCapacity);
    }

    static bool append(const wchar_t* text, wchar_t* destination, DWORD capacity)
    {
        DWORD end = 0;
        while (destination[end] != L'\0')
            ++end;
        for (; *text != L'\0'; ++text) {
            if (end + 1 >= capacity) {
                SetLastError(ERROR_FILENAME_EXCED_RANGE);
                return false;
            }
            destination[end++] = *text;
        }
        destination[end] = L'\0';
        return true;
    }

    wchar_t mLong[kCapacity];
    bool mValid = false;
};

HANDLE openFile(const char* path, DWORD access, DWORD share, DWORD disposition, DWORD flags)
{
    const WidePath wide(path);
    if (!wide.get())
        return INVALID_HANDLE_VALUE;
    return CreateFileW(wide.get(), access, share, nullptr, disposition, flags, nullptr);
}

// `text` in the code page of the narrow file functions; false when a character has no
// place there.
bool toFileCodePage(const wchar_t* text, char* narrow, int32_t capacity)
{
    const UINT codePage = fileCodePage();
    BOOL lossy = FALSE;
    const bool utf8 = codePage == CP_UTF8 || (codePage == CP_ACP && GetACP() == CP_UTF8);
    const int written = WideCharToMultiByte(codePage, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, text, -1, narrow,
        capacity, nullptr, utf8 ? nullptr : &lossy);
    return written > 0 && !lossy;
}

} // namespace

void takePathsInUtf8()
{
    gUtf8Paths = true;
}

bool OsFile::openForReading(const char* path)
{
    close();
    HANDLE file = openFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    mHandle = file == INVALID_HANDLE_VALUE ? nullptr : file;
    return mHandle != nullptr;
}

OsFile::Kind OsFile::kind(int64_t& size) const
{
    size = 0;
    switch (GetFileType(handleOf(mHandle))) {
    case FILE_TYPE_DISK: {
        BY_HANDLE_FILE_INFORMATION information{};
        if (GetFileInformationByHandle(handleOf(mHandle), &information)
            && (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            return Kind::Directory;
        LARGE_INTEGER bytes{};
        if (GetFileSizeEx(handleOf(mHandle), &bytes))
            size = static_cast<int64_t>(bytes.QuadPart);
        return Kind::Regular;
    }
    case FILE_TYPE_PIPE:
        return Kind::Pipe;
    default:
        return Kind::Device;
    }
}

bool OsFile::createNew(const char* path)
{
    close();
    HANDLE file = openFile(path, GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
    mHandle = file == INVALID_HANDLE_VALUE ? nullptr : file;
    return mHandle != nullptr;
}

// The new file takes the permissions its directory passes on, as any new file does.
void OsFile::adoptPermissionsOf(const char* /*path*/) { }

int32_t OsFile::read(char* buffer, int32_t capacity)
{
    DWORD got = 0;
    if (!ReadFile(handleOf(mHandle), buffer, static_cast<DWORD>(capacity), &got, nullptr))
        // A pipe whose writer has closed it has ended.
        return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
    return static_cast<int32_t>(got);
}

bool OsFile::writeAll(const char* data, int32_t length)
{
    while (length > 0) {
        DWORD written = 0;
        if (!WriteFile(handleOf(mHandle), data, static_cast<DWORD>(length), &written, nullptr)
            || written == 0)
            return false;
        data += written;
        length -= static_cast<int32_t>(written);
    }
    return true;
}

bool OsFile::sync()
{
    return FlushFileBuffers(handleOf(mHandle)) != 0;
}

bool OsFile::close()
{
    if (!mHandle)
        return true;
    const BOOL closed = CloseHandle(handleOf(mHandle));
    mHandle = nullptr;
    return closed != 0;
}

bool OsFile::isOpen() const
{
    return mHandle != nullptr;
}

int32_t directoryLength(const char* path)
{
    int32_t length = 0;
    for (int32_t i = 0; path[i] != '\0'; ++i) {
        if (path[i] == '/' || path[i] == '\\' || (i == 1 && path[i] == ':'))
            length = i + 1;
    }
    return length;
}

bool followLinks(const char* path, char* resolved, int32_t capacity)
{
    if (StringUtil::CopyAll(path, resolved, capacity) != kSuccess) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return false;
    }
    // An existing file's final path has every link on the way followed; a file that
    // does not exist yet is created where the path says.
    HANDLE file = openFile(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS);
    if (file == INVALID_HANDLE_VALUE)
        return true;
    wchar_t final[OsFile::kMaxResolvedPath + 1];
    const DWORD length
        = GetFinalPathNameByHandleW(file, final, OsFile::kMaxResolvedPath + 1, FILE_NAME_NORMALIZED);
    CloseHandle(file);
    // A final path that the narrow file functions cannot name leaves the path as given.
    char narrow[OsFile::kMaxResolvedPath + 1];
    if (length == 0 || length > OsFile::kMaxResolvedPath || !toFileCodePage(final, narrow, sizeof narrow))
        return true;
    if (StringUtil::CopyAll(narrow, resolved, capacity) != kSuccess) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return false;
    }
    return true;
}

WriteTarget writeTargetAt(const char* path)
{
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    // Files and directories are on a disk; a console, NUL or a pipe is not.
    HANDLE probe = openFile(path, 0, kShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    if (probe != INVALID_HANDLE_VALUE) {
        const DWORD type = GetFileType(probe);
        CloseHandle(probe);
        if (type != FILE_TYPE_DISK)
            return WriteTarget::NotAFile;
    }
    const WidePath wide(path);
    const DWORD attributes = wide.get() ? GetFileAttributesW(wide.get()) : INVALID_FILE_ATTRIBUTES;
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return WriteTarget::Other;
    // Opening it for writing answers as its attributes and access list do; it changes nothing.
    HANDLE file = openFile(path, GENERIC_WRITE, kShareAll, OPEN_EXISTING, 0);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return WriteTarget::Writable;
    }
    return GetLastError() == ERROR_ACCESS_DENIED ? WriteTarget::NotWritable : WriteTarget::Other;
}

bool isPermissionError(int32_t code)
{
    return code == ERROR_ACCESS_DENIED;
}

bool replaceFile(const char* source, const char* target)
{
    const WidePath from(source);
    const WidePath to(target);
    // No copy fallback: a copy across volumes would not replace the file in one step.
    return from.get() && to.get()
        && MoveFileExW(from.get(), to.get(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool removeFile(const char* path)
{
    const WidePath wide(path);
    return wide.get() && DeleteFileW(wide.get()) != 0;
}

uint32_t processId()
{
    return static_cast<uint32_t>(GetCurrentProcessId());
}

// A save leaves what its killed runs left: telling a gone process and the owner of
// a file apart is not done here.
bool isProcessGone(uint32_t /*process*/)
{
    return false;
}

int32_t lastSystemError()
{
    return static_cast<int32_t>(GetLastError());
}

} // namespace Zalvoria::Platform
