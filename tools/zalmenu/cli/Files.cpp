#include "Files.h"

#include "FileExplanation.h"
#include "HeldInterrupts.h"
#include "Messages.h"
#include "SystemReason.h"

#include "FileWriting.h"

#include <cctype>

namespace Zalvoria::Tool {

std::string extensionOf(const std::string& path)
{
#if defined(_WIN32)
    const size_t separator = path.find_last_of("/\\:");
#else
    const size_t separator = path.rfind('/');
#endif
    const size_t name = separator == std::string::npos ? 0 : separator + 1;
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot < name)
        return {};
    std::string extension = path.substr(dot);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

Outcome writeWhole(const std::string& path, std::string_view bytes)
{
    if (path.empty())
        return Outcome::failure(say(Message::CannotWriteFile, {path, say(Message::PathEmpty)}));
    if (const std::string foreign = foreignPathReason(path); !foreign.empty())
        return Outcome::failure(foreign);
    if (isDirectory(path))
        return Outcome::failure(say(Message::CannotWriteFile, {path, say(Message::IsADirectory)}));
    FileError error;
    const HeldInterrupts held;
    if (!writeFileWhole(path.c_str(), bytes.data(), static_cast<int64_t>(bytes.size()), error))
        return Outcome::failure(explainFileFailure(error, path));
    return {};
}

} // namespace Zalvoria::Tool
