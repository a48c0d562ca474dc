#include "OutputFile.h"

#include "Messages.h"
#include "SystemReason.h"

#include "platform/OsFile.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace Zalvoria::Tool {

namespace {

// "<directory>/.zalmenu-<process>-<n>.tmp", in the target's directory so that the
// replace is a rename within one file system.
std::string temporaryBeside(const std::string& path, unsigned attempt)
{
    const auto directory = static_cast<size_t>(Platform::directoryLength(path.c_str()));
    return path.substr(0, directory) + ".zalmenu-" + std::to_string(Platform::processId()) + "-"
        + std::to_string(attempt) + ".tmp";
}

Outcome failed(const std::string& path, const std::string& temporary)
{
    const int32_t error = Platform::lastSystemError();
    if (!temporary.empty())
        Platform::removeFile(temporary.c_str());
    const std::string reason = isDirectory(path) ? say(Message::IsADirectory) : systemReason(error);
    return Outcome::failure(say(Message::CannotWriteFile, {path, reason}));
}

bool writeAll(Platform::OsFile& file, std::string_view bytes)
{
    constexpr size_t kPiece = std::numeric_limits<int32_t>::max();
    for (size_t done = 0; done < bytes.size();) {
        const size_t piece = std::min(kPiece, bytes.size() - done);
        if (!file.writeAll(bytes.data() + done, static_cast<int32_t>(piece)))
            return false;
        done += piece;
    }
    return true;
}

} // namespace

std::string OutputFile::extensionOf(const std::string& path)
{
    const size_t name = static_cast<size_t>(Platform::directoryLength(path.c_str()));
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot < name)
        return {};
    std::string extension = path.substr(dot);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

Outcome OutputFile::write(const std::string& path, std::string_view bytes)
{
    if (path.empty())
        return Outcome::failure(say(Message::CannotWriteFile, {path, say(Message::PathEmpty)}));
    if (isDirectory(path))
        return Outcome::failure(say(Message::CannotWriteFile, {path, say(Message::IsADirectory)}));
    // A link stays a link: the file it leads to is replaced, beside itself.
    char resolved[Platform::OsFile::kMaxResolvedPath + 1];
    if (!Platform::followLinks(path.c_str(), resolved, sizeof resolved))
        return failed(path, {});
    const std::string target = resolved;
    switch (Platform::writeTargetAt(target.c_str())) {
    case Platform::WriteTarget::NotAFile:
        return Outcome::failure(say(Message::CannotWriteFile, {path, say(Message::NotARegularFile)}));
    case Platform::WriteTarget::NotWritable:
        // A file renamed into its place would take it from its owner.
        return failed(path, {});
    default:
        break;
    }
    Platform::OsFile file;
    std::string temporary;
    // A stale file of an earlier run may hold a name; try a few others.
    for (unsigned attempt = 0; attempt < 16 && !file.isOpen(); ++attempt) {
        temporary = temporaryBeside(target, attempt);
        if (!file.createNew(temporary.c_str()))
            temporary.clear();
    }
    if (!file.isOpen())
        return failed(path, {});
    file.adoptPermissionsOf(target.c_str());
    if (!writeAll(file, bytes) || !file.sync() || !file.close()
        || !Platform::replaceFile(temporary.c_str(), target.c_str()))
        return failed(path, temporary);
    return {};
}

} // namespace Zalvoria::Tool
