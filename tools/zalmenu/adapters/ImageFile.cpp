#include "ImageFile.h"

#include "ImageOrientation.h"

#include "Messages.h"
#include "SystemReason.h"

#include <stb_image.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <limits>
#include <string_view>

namespace Zalvoria::Tool {

namespace {

// Grey: one channel per pixel.
constexpr int kGrey = 1;

Outcome readBytes(const std::string& path, std::string& bytes)
{
    if (isDirectory(path))
        return Outcome::failure(say(Message::CannotRead, {path, say(Message::IsADirectory)}));
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Outcome::failure(say(Message::CannotRead, {path, systemReason(errno)}));
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad())
        return Outcome::failure(say(Message::CannotRead, {path, systemReason(errno)}));
    return {};
}

// The width and height a PNG's header gives: its signature, then the IHDR chunk with
// both as 32-bit big-endian numbers.
bool pngHeaderSize(const std::string& bytes, int& width, int& height)
{
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || bytes.compare(0, kSignature.size(), kSignature) != 0)
        return false;
    const auto number = [&bytes](size_t at) {
        uint32_t value = 0;
        for (size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<uint8_t>(bytes[i]);
        return static_cast<int>(value > 0x7FFFFFFF ? 0x7FFFFFFF : value);
    };
    width = number(16);
    height = number(20);
    return true;
}

// What stb_image's terse reasons for a damaged file mean, for the common ones.
struct DamageWords {
    std::string_view reason;
    const char* words;
};
constexpr DamageWords kDamageWords[] = {
    {"outofdata", "the file ends before its image does"},
    {"bad zlib header", "its compressed pixels are corrupt"},
    {"bad huffman code", "its compressed pixels are corrupt"},
    {"bad codelengths", "its compressed pixels are corrupt"},
    {"bad dist", "its compressed pixels are corrupt"},
};

std::string damageWords(std::string_view reason)
{
    for (const DamageWords& entry : kDamageWords) {
        if (reason == entry.reason)
            return entry.words;
    }
    return "the decoder stops at '" + std::string(reason) + "'";
}

Outcome tooLarge(const std::string& path, const std::string& size)
{
    return Outcome::failure(say(Message::ImageTooLarge, {path, size, std::to_string(ImageFile::kMaxPixels)}));
}

} // namespace

Outcome ImageFile::load(const std::string& path, GreyImage& image)
{
    std::string bytes;
    if (Outcome read = readBytes(path, bytes); !read)
        return read;
    if (bytes.empty())
        return Outcome::failure(say(Message::ImageEmpty, {path}));
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return tooLarge(path, std::to_string(bytes.size()) + " bytes");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // The header alone first: its size decides whether the pixels are decoded at all.
    if (!stbi_info_from_memory(data, size, &width, &height, &channels)) {
        // The decoder refuses a PNG too large for its memory from the header already,
        // and then says only that it knows no such image.
        if (pngHeaderSize(bytes, width, height) && static_cast<int64_t>(width) * height > kMaxPixels)
            return tooLarge(path, std::to_string(width) + " x " + std::to_string(height) + " pixels");
        return Outcome::failure(say(Message::ImageUnknownFormat, {path}));
    }
    // A BMP whose rows are stored from the top down gives its height as a negative number.
    const int64_t rows = height < 0 ? -static_cast<int64_t>(height) : height;
    if (width <= 0 || rows == 0 || width * rows > kMaxPixels)
        return tooLarge(path, std::to_string(width) + " x " + std::to_string(rows) + " pixels");
    stbi_uc* pixels = stbi_load_from_memory(data, size, &width, &height, &channels, kGrey);
    if (!pixels)
        return Outcome::failure(say(Message::ImageDamaged, {path, damageWords(stbi_failure_reason())}));
    GreyImage stored;
    stored.width = width;
    stored.height = height;
    stored.pixels.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height));
    stbi_image_free(pixels);
    // A camera stores its picture as the sensor saw it and says how to show it.
    image = ImageOrientation::shown(stored, ImageOrientation::ofJpeg(data, bytes.size()));
    return {};
}

} // namespace Zalvoria::Tool
