#include "PngEncoder.h"

#include <png.h>

#include <csetjmp>

namespace Zalvoria::Tool {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void flushNothing(png_structp /*png*/) { }

} // namespace

// libpng reports an error by a long jump back to the setjmp below, so nothing with a
// destructor is made between the two.
bool PngEncoder::encode(const GreyImage& bitmap, std::string& png)
{
    png.clear();
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!writer)
        return false;
    png_infop info = png_create_info_struct(writer);
    if (!info || setjmp(png_jmpbuf(writer))) {
        png_destroy_write_struct(&writer, &info);
        return false;
    }
    png_set_write_fn(writer, &png, appendBytes, flushNothing);
    png_set_IHDR(writer, info, static_cast<png_uint_32>(bitmap.width),
        static_cast<png_uint_32>(bitmap.height), 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
        PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer, info);
    for (int y = 0; y < bitmap.height; ++y)
        png_write_row(
            writer, bitmap.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(bitmap.width));
    png_write_end(writer, nullptr);
    png_destroy_write_struct(&writer, &info);
    return true;
}

} // namespace Zalvoria::Tool
