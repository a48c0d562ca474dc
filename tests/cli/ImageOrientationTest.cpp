#include "ImageOrientation.h"

#include "support/JpegOrientation.h"

#include <gtest/gtest.h>

#include <string>

namespace Zalvoria::Tool {
namespace {

using Testing::withOrientation;

int orientationOf(const std::string& jpeg)
{
    return ImageOrientation::ofJpeg(reinterpret_cast<const uint8_t*>(jpeg.data()), jpeg.size());
}

// A start of image, a JFIF segment and the start of the picture's data.
const std::string kJpeg = std::string("\xFF\xD8\xFF\xE0\x00\x04JF\xFF\xDA\x00\x02", 12);

TEST(ImageOrientation, ReadsTheOrientationACameraWrites)
{
    for (int orientation = 1; orientation <= 8; ++orientation) {
        EXPECT_EQ(orientationOf(withOrientation(kJpeg, orientation)), orientation);
        EXPECT_EQ(orientationOf(withOrientation(kJpeg, orientation, false)), orientation);
    }
    // None, one out of range, a segment cut short, no JPEG at all.
    const std::string sixth = withOrientation(kJpeg, 6);
    const struct {
        const char* what;
        std::string bytes;
    } asStored[] = {
        {"no EXIF segment", kJpeg},
        {"orientation 9", withOrientation(kJpeg, 9)},
        {"orientation 0", withOrientation(kJpeg, 0)},
        {"cut inside the segment", sixth.substr(0, 20)},
        {"a segment longer than the file", sixth.substr(0, 4) + "\xFF\xFF" + sixth.substr(6, 30)},
        {"a PNG", "\x89PNG\r\n\x1a\n"},
        {"empty", ""},
    };
    for (const auto& c : asStored) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(orientationOf(c.bytes), ImageOrientation::kAsStored);
    }
}

// A stored picture of three by two pixels, numbered row by row, as each orientation
// shows it.
TEST(ImageOrientation, ShowsThePictureAsItsOrientationSays)
{
    const GreyImage stored{3, 2, {1, 2, 3, 4, 5, 6}};
    const struct {
        int orientation;
        int width;
        std::vector<uint8_t> shown;
    } cases[] = {
        {1, 3, {1, 2, 3, 4, 5, 6}},
        {2, 3, {3, 2, 1, 6, 5, 4}},
        {3, 3, {6, 5, 4, 3, 2, 1}},
        {4, 3, {4, 5, 6, 1, 2, 3}},
        {5, 2, {1, 4, 2, 5, 3, 6}},
        {6, 2, {4, 1, 5, 2, 6, 3}},
        {7, 2, {6, 3, 5, 2, 4, 1}},
        {8, 2, {3, 6, 2, 5, 1, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("orientation " + std::to_string(c.orientation));
        const GreyImage shown = ImageOrientation::shown(stored, c.orientation);
        EXPECT_EQ(shown.width, c.width);
        EXPECT_EQ(shown.height, 6 / c.width);
        EXPECT_EQ(shown.pixels, c.shown);
    }
}

} // namespace
} // namespace Zalvoria::Tool
