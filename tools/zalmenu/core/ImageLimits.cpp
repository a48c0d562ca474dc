#include "ImageLimits.h"

#include "Messages.h"

namespace Zalvoria::Tool {

std::string imageTooLarge(const std::string& name, int64_t width, int64_t height)
{
    const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
    if (width > ImageLimits::kMaxSide || height > ImageLimits::kMaxSide)
        return say(
            Message::ImageTooLarge, {name, size, std::to_string(ImageLimits::kMaxSide) + " pixels a side"});
    if (width * height > ImageLimits::kMaxPixels)
        return say(Message::ImageTooLarge, {name, size, std::to_string(ImageLimits::kMaxPixels) + " pixels"});
    return {};
}

} // namespace Zalvoria::Tool
