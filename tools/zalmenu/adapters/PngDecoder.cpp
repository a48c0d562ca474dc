// PNG through libpng, row by row into 8-bit grey: palettes, 16-bit samples and
// transparency are expanded by libpng's own transforms into RGBA rows, made grey on
// white here, and an interlaced image is read pass by pass into its rows.
#include "ImageDecoders.h"

#include <png.h>

#include <csetjmp>
#include <string>
#include <string_view>
#include <vector>

namespace Zalvoria::Tool {

namespace {

constexpr size_t kMessageSize = 256;

// The file, and where libpng's own words for a failure are kept for after the jump: a
// header it refuses is explained by the warning before.
struct PngState {
    std::FILE* file;
    char* message;
    char warning[kMessageSize];
};

[[noreturn]] void failed(png_structp png, png_const_charp message)
{
    auto* state = static_cast<PngState*>(png_get_error_ptr(png));
    const bool header = std::string_view(message) == "Invalid IHDR data" && state->warning[0] != '\0';
    std::snprintf(state->message, kMessageSize, "%s", header ? state->warning : message);
    png_longjmp(png, 1);
}

void warned(png_structp png, png_const_charp message)
{
    auto* state = static_cast<PngState*>(png_get_error_ptr(png));
    std::snprintf(state->warning, kMessageSize, "%s", message);
}

void readBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* state = static_cast<PngState*>(png_get_io_ptr(png));
    if (std::fread(data, 1, length, state->file) != length)
        png_error(png, "Read Error");
}

// The settings that turn every kind of PNG into rows of 8-bit red, green, blue and
// alpha, which are made grey here: libpng's own conversion to grey would work in
// linear light wherever a file gives its gamma.
void readAsRgba(png_structp png)
{
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
}

// A row of RGBA pixels as grey on white, every `step`th pixel of the image from `first`.
void greyRow(const png_byte* rgba, png_uint_32 count, uint8_t* grey, png_uint_32 first, png_uint_32 step)
{
    for (png_uint_32 i = 0; i < count; ++i, rgba += 4) {
        const unsigned alpha = rgba[3];
        const unsigned colour = greyOf(rgba[0], rgba[1], rgba[2]);
        grey[first + i * step] = static_cast<uint8_t>((colour * alpha + 255 * (255 - alpha) + 127) / 255);
    }
}

// libpng reports an error by a long jump back to the setjmp below, so nothing with a
// destructor is made between the two; the image's pixels and the row live in the
// caller's frame.
bool readPixels(std::FILE* file, const ImageDecoding& decoding, GreyImage& image, std::vector<png_byte>& row,
    Outcome& outcome, char* message)
{
    PngState state = {file, message, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, failed, warned);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &state, readBytes);
    // The tool's own limits hold instead of libpng's million pixels a side.
    png_set_user_limits(png, 0x7FFFFFFF, 0x7FFFFFFF);
    png_set_chunk_malloc_max(png, ImageDecoding::kMaxWorkingBytes);
    png_read_info(png, info);
    outcome = decoding.allocate(png_get_image_width(png, info), png_get_image_height(png, info), image);
    if (outcome) {
        readAsRgba(png);
        png_read_update_info(png, info);
        const png_uint_32 width = png_get_image_width(png, info);
        const png_uint_32 height = png_get_image_height(png, info);
        row.resize(png_get_rowbytes(png, info));
        if (png_get_interlace_type(png, info) == PNG_INTERLACE_NONE) {
            for (png_uint_32 y = 0; y < height; ++y) {
                png_read_row(png, row.data(), nullptr);
                greyRow(row.data(), width, appendRow(image), 0, 1);
            }
        } else {
            // Each of the seven passes gives every so many pixels of every so many rows.
            fillRows(image, 0xFF);
            for (int pass = 0; pass < PNG_INTERLACE_ADAM7_PASSES; ++pass) {
                const png_uint_32 columns = PNG_PASS_COLS(width, pass);
                const png_uint_32 rows = PNG_PASS_ROWS(height, pass);
                if (columns == 0 || rows == 0)
                    continue;
                for (png_uint_32 r = 0; r < rows; ++r) {
                    png_read_row(png, row.data(), nullptr);
                    const png_uint_32 y = PNG_PASS_START_ROW(pass) + r * PNG_PASS_ROW_OFFSET(pass);
                    greyRow(row.data(), columns, image.pixels.data() + static_cast<size_t>(y) * width,
                        PNG_PASS_START_COL(pass), PNG_PASS_COL_OFFSET(pass));
                }
            }
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

Outcome decodePng(std::FILE* file, const ImageDecoding& decoding, GreyImage& image)
{
    Outcome outcome;
    std::vector<png_byte> row;
    char message[kMessageSize] = "out of memory";
    if (!readPixels(file, decoding, image, row, outcome, message))
        return decoding.reported("libpng", message);
    return outcome;
}

} // namespace Zalvoria::Tool
