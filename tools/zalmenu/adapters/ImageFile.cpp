#include "ImageFile.h"

#include "ImageDecoders.h"
#include "ImageOrientation.h"

#include "Messages.h"
#include "SystemReason.h"
#include "WindowsText.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string_view>
#include <sys/stat.h>

#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace Zalvoria::Tool {

static_assert(ImageFile::kMaxPixels == ImageDecoding::kMaxPixels, "one limit for the file and its decoders");

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

enum class Format { Png, Jpeg, Gif, Bmp, Unknown };

// The formats by the bytes their files begin with.
struct Signature {
    Format format;
    std::string_view bytes;
};
constexpr Signature kSignatures[] = {
    {Format::Png, std::string_view("\x89PNG\r\n\x1a\n", 8)},
    {Format::Jpeg, "\xFF\xD8\xFF"},
    {Format::Gif, "GIF87a"},
    {Format::Gif, "GIF89a"},
    {Format::Bmp, "BM"},
};

Format formatOf(std::FILE* file)
{
    char start[8] = {};
    const size_t read = std::fread(start, 1, sizeof start, file);
    std::rewind(file);
    for (const Signature& signature : kSignatures) {
        if (std::string_view(start, read).substr(0, signature.bytes.size()) == signature.bytes)
            return signature.format;
    }
    return Format::Unknown;
}

Outcome cannotRead(const std::string& path, const std::string& reason)
{
    return Outcome::failure(say(Message::CannotRead, {path, reason}));
}

// Opens the file for reading once it is known to be a regular file: a pipe or a device
// could block or never end. Its size in `bytes`.
Outcome openRegular(const std::string& path, File& file, int64_t& bytes)
{
#if defined(_WIN32)
    errno = 0;
    file.reset(_wfopen(utf16Of(path).c_str(), L"rb"));
    if (!file)
        return cannotRead(path, isDirectory(path) ? say(Message::IsADirectory) : systemReason(errno));
    struct _stat64 status = {};
    if (_fstat64(_fileno(file.get()), &status) != 0)
        return cannotRead(path, systemReason(errno));
#else
    // Opening does not wait for a pipe's writer; reading a regular file later does not
    // mind the flag.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        const std::string foreign = foreignPathReason(path);
        return foreign.empty() ? cannotRead(path, systemReason(error)) : Outcome::failure(foreign);
    }
    file.reset(::fdopen(descriptor, "rb"));
    if (!file) {
        const int error = errno;
        ::close(descriptor);
        return cannotRead(path, systemReason(error));
    }
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0)
        return cannotRead(path, systemReason(errno));
#endif
    if ((status.st_mode & S_IFMT) == S_IFDIR)
        return cannotRead(path, say(Message::IsADirectory));
    if ((status.st_mode & S_IFMT) != S_IFREG)
        return cannotRead(path, say(Message::NotARegularFile));
    bytes = static_cast<int64_t>(status.st_size);
    return {};
}

} // namespace

Outcome ImageFile::load(const std::string& path, GreyImage& image)
{
    File file;
    int64_t bytes = 0;
    if (Outcome opened = openRegular(path, file, bytes); !opened)
        return opened;
    return decode(file.get(), bytes, path, image);
}

Outcome ImageFile::decode(std::FILE* file, int64_t bytes, const std::string& path, GreyImage& image)
{
    if (bytes == 0)
        return Outcome::failure(say(Message::ImageEmpty, {path}));
    if (bytes > kMaxFileBytes)
        return Outcome::failure(
            say(Message::ImageFileTooLarge, {path, std::to_string(bytes), std::to_string(kMaxFileBytes)}));
    const ImageDecoding decoding(path, bytes);
    int orientation = ImageOrientation::kAsStored;
    Outcome decoded;
    switch (formatOf(file)) {
    case Format::Png:
        decoded = decodePng(file, decoding, image);
        break;
    case Format::Jpeg:
        decoded = decodeJpeg(file, decoding, image, orientation);
        break;
    case Format::Gif:
        decoded = decodeGif(file, decoding, image);
        break;
    case Format::Bmp:
        decoded = decodeBmp(file, decoding, image);
        break;
    case Format::Unknown:
        return Outcome::failure(say(Message::ImageUnknownFormat, {path}));
    }
    if (!decoded)
        return decoded;
    // A camera stores its picture as the sensor saw it and says how to show it.
    if (orientation != ImageOrientation::kAsStored)
        image = ImageOrientation::shown(image, orientation);
    return {};
}

} // namespace Zalvoria::Tool
