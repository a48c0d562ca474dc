#include "ImageDecoders.h"

#include "Messages.h"

#include <new>
#include <string_view>

namespace Zalvoria::Tool {

namespace {

// What the libraries' messages for a damaged file mean.
struct LibraryWords {
    std::string_view message;
    const char* words;
};
constexpr LibraryWords kLibraryWords[] = {
    {"Read Error", "the file ends before its image does"},
    {"Not enough image data", "the file ends before its image does"},
    {"Premature end of JPEG file", "the file ends before its image does"},
    {"CRC error", "it is corrupt"},
    {"is zero in IHDR", "its header claims no pixels"},
    {"incorrect header check", "its compressed pixels are corrupt"},
    {"invalid distance too far back", "its compressed pixels are corrupt"},
    {"invalid code lengths set", "its compressed pixels are corrupt"},
    {"invalid block type", "its compressed pixels are corrupt"},
};

// The libraries' messages for memory they were refused.
constexpr std::string_view kOutOfMemory[]
    = {"Insufficient memory", "Out of Memory", "out of memory", "Backing store not supported"};

} // namespace

Outcome ImageDecoding::allocate(int64_t width, int64_t height, GreyImage& image) const
{
    const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
    if (width <= 0 || height <= 0)
        return damaged("its header claims " + size);
    if (const std::string tooLarge = imageTooLarge(mPath, width, height); !tooLarge.empty())
        return Outcome::failure(tooLarge);
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    try {
        image.pixels.clear();
        image.pixels.reserve(static_cast<size_t>(width * height));
    } catch (const std::bad_alloc&) {
        return overBudget();
    }
    return {};
}

Outcome ImageDecoding::damaged(const std::string& words) const
{
    return Outcome::failure(say(Message::ImageDamaged, {mPath, words}));
}

Outcome ImageDecoding::endsEarly() const
{
    return damaged("the file ends before its image does");
}

Outcome ImageDecoding::corrupt() const
{
    return damaged("its compressed pixels are corrupt");
}

Outcome ImageDecoding::overBudget() const
{
    return Outcome::failure(say(Message::ImageOverBudget, {mPath, std::to_string(kBudgetMegabytes)}));
}

Outcome ImageDecoding::reported(const char* library, const std::string& message) const
{
    for (const std::string_view words : kOutOfMemory) {
        if (message.find(words) != std::string::npos)
            return overBudget();
    }
    for (const LibraryWords& entry : kLibraryWords) {
        if (message.find(entry.message) != std::string::npos)
            return damaged(entry.words);
    }
    return damaged(std::string(library) + " says: " + message);
}

} // namespace Zalvoria::Tool
