#include "SystemReason.h"

#include "Messages.h"
#include "WindowsText.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <cctype>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#endif

namespace Zalvoria::Tool {

#if defined(_WIN32)

std::string systemReason(int32_t code)
{
    char text[256] = {};
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(code), 0, text, sizeof text, nullptr);
    std::string reason(text, length);
    // The system ends its words with a line end.
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.'))
        reason.pop_back();
    return reason.empty() ? "system error " + std::to_string(code) : reason;
}

bool meansNotFound(int32_t code)
{
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}

bool isDirectory(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(utf16Of(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string foreignPathReason(const std::string&)
{
    return {};
}

#else

std::string systemReason(int32_t code)
{
    return std::strerror(code);
}

bool meansNotFound(int32_t code)
{
    return code == ENOENT;
}

bool isDirectory(const std::string& path)
{
    struct stat status = {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string foreignPathReason(const std::string& path)
{
    const bool drive = path.size() > 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':'
        && (path[2] == '\\' || path[2] == '/');
    const bool share = path.size() > 2 && path[0] == '\\' && path[1] == '\\';
    struct stat status = {};
    if (!(drive || share) || ::stat(path.c_str(), &status) == 0)
        return {};
    return say(Message::WindowsPath, {path});
}

#endif

} // namespace Zalvoria::Tool
