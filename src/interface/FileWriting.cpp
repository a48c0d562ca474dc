#include "interface/FileWriting.h"

#include "platform/AtomicFile.h"

#include <limits>

namespace Zalvoria {

void takePathsInUtf8()
{
    Platform::takePathsInUtf8();
}

bool writeFileWhole(const char* path, const char* bytes, int64_t length, FileError& error)
{
    Platform::AtomicFile file;
    if (!file.create(path, Platform::OsFile::kMaxResolvedPath)) {
        error = file.error();
        return false;
    }
    constexpr int64_t kPiece = std::numeric_limits<int32_t>::max();
    for (int64_t done = 0; done < length;) {
        const int64_t piece = length - done < kPiece ? length - done : kPiece;
        if (!file.write(bytes + done, static_cast<int32_t>(piece))) {
            error = file.error();
            return false;
        }
        done += piece;
    }
    if (!file.commit()) {
        error = file.error();
        return false;
    }
    error = {};
    return true;
}

} // namespace Zalvoria
