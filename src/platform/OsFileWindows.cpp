#include "platform/OsFile.h"

#include <windows.h>

namespace Zalvoria::Platform {

namespace {

HANDLE handleOf(void* handle)
{
    return handle ? static_cast<HANDLE>(handle) : INVALID_HANDLE_VALUE;
}

} // namespace

bool OsFile::openForReading(const char* path)
{
    close();
    HANDLE file = CreateFileA(
        path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    mHandle = file == INVALID_HANDLE_VALUE ? nullptr : file;
    return mHandle != nullptr;
}

bool OsFile::createNew(const char* path)
{
    close();
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    mHandle = file == INVALID_HANDLE_VALUE ? nullptr : file;
    return mHandle != nullptr;
}

// The new file takes the permissions its directory passes on, as any new file does.
void OsFile::adoptPermissionsOf(const char* /*path*/) { }

int32_t OsFile::read(char* buffer, int32_t capacity)
{
    DWORD got = 0;
    if (!ReadFile(handleOf(mHandle), buffer, static_cast<DWORD>(capacity), &got, nullptr))
        return -1;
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

bool replaceFile(const char* source, const char* target)
{
    // No copy fallback: a copy across volumes would not replace the file in one step.
    return MoveFileExA(source, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool removeFile(const char* path)
{
    return DeleteFileA(path) != 0;
}

uint32_t processId()
{
    return static_cast<uint32_t>(GetCurrentProcessId());
}

int32_t lastSystemError()
{
    return static_cast<int32_t>(GetLastError());
}

} // namespace Zalvoria::Platform
