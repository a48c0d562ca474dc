#include "ImageOrientation.h"

#include "support/JpegOrientation.h"

#include <gtest/gtest.h>

#include <string>

namespace Zalvoria::Tool {
namespace {

using Testing::exifSegment;

int orientationOf(const std::string& segment)
{
    return ImageOrientation::ofExifSegment(reinterpret_cast<const uint8_t*>(segment.data()), segment.size());
}

TEST(ImageOrientation, ReadsTheOrientationACameraWrites)
{
    for (int orientation = 1; orientation <= 8; ++orientation) {
        EXPECT_EQ(orientationOf(exifSegment(orientation)), orientation);
        EXPECT_EQ(orientationOf(exifSegment(orientation, false)), orientation);
    }
    // None, one out of range, a segment cut short, another segment.
    const std::string sixth = exifSegment(6);
    const struct {
        const char* what;
        std::string bytes;
    } asStored[] = {
        {"orientation 9", exifSegment(9)},
        {"orientation 0", exifSegment(0)},
        {"cut inside the directory", sixth.substr(0, 20)},
        {"a directory beyond the segment",
            sixth.substr(0, 10) + std::string("\x7F\xFF\xFF\xFF", 4) + sixth.substr(14)},
        {"no TIFF byte order", std::string("Exif\0\0XX", 8) + sixth.substr(8)},
        {"an XMP segment", "http://ns.adobe.com/xap/1.0/"},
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
