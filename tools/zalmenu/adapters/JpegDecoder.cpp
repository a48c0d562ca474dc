// JPEG through libjpeg-turbo, row by row straight into 8-bit grey (the luma of colour
// pictures, the ink of CMYK ones), within a stated memory for progressive pictures'
// coefficients; a file that ends before its picture does is refused, as is one the
// library finds corrupt. The EXIF segment is kept for the orientation.
#include "ImageDecoders.h"
#include "ImageOrientation.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <vector>

namespace Zalvoria::Tool {

namespace {

constexpr int kApp1 = JPEG_APP0 + 1;

// libjpeg's error handler, which jumps back with the library's message.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool endedEarly;
};

[[noreturn]] void failed(j_common_ptr jpeg)
{
    auto* errors = reinterpret_cast<JpegErrors*>(jpeg->err);
    errors->manager.format_message(jpeg, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings pass but one: the file ended, and the library made up the rest.
void warned(j_common_ptr jpeg, int level)
{
    auto* errors = reinterpret_cast<JpegErrors*>(jpeg->err);
    if (level < 0 && jpeg->err->msg_code == JWRN_JPEG_EOF)
        errors->endedEarly = true;
}

// The EXIF orientation of the saved APP1 segment, if there is one.
int orientationOf(j_decompress_ptr jpeg)
{
    for (jpeg_saved_marker_ptr marker = jpeg->marker_list; marker; marker = marker->next) {
        if (marker->marker == kApp1)
            return ImageOrientation::ofExifSegment(marker->data, marker->data_length);
    }
    return ImageOrientation::kAsStored;
}

// A row of CMYK samples as grey: Adobe's pictures keep the inks inverted.
void cmykToGrey(const JSAMPLE* cmyk, uint8_t* grey, int width, bool inverted)
{
    for (int x = 0; x < width; ++x, cmyk += 4) {
        const unsigned k = inverted ? cmyk[3] : 255u - cmyk[3];
        const auto channel = [&](JSAMPLE ink) { return (inverted ? ink : 255u - ink) * k / 255u; };
        grey[x] = greyOf(channel(cmyk[0]), channel(cmyk[1]), channel(cmyk[2]));
    }
}

// libjpeg reports an error by a long jump back to the setjmp below, so nothing with a
// destructor is made between the two; the pixels and the CMYK row live in the caller's
// frame.
bool readPixels(std::FILE* file, const ImageDecoding& decoding, GreyImage& image, std::vector<JSAMPLE>& row,
    JpegErrors& errors, Outcome& outcome, int& orientation)
{
    jpeg_decompress_struct jpeg = {};
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = failed;
    errors.manager.emit_message = warned;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg.mem->max_memory_to_use = ImageDecoding::kMaxWorkingBytes;
    jpeg_stdio_src(&jpeg, file);
    jpeg_save_markers(&jpeg, kApp1, 0xFFFF);
    jpeg_read_header(&jpeg, TRUE);
    orientation = orientationOf(&jpeg);
    outcome = decoding.allocate(jpeg.image_width, jpeg.image_height, image);
    if (outcome) {
        const bool cmyk = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
        jpeg.out_color_space = cmyk ? JCS_CMYK : JCS_GRAYSCALE;
        jpeg_start_decompress(&jpeg);
        row.resize(cmyk ? static_cast<size_t>(image.width) * 4 : 0);
        while (jpeg.output_scanline < jpeg.output_height && !errors.endedEarly) {
            uint8_t* grey = appendRow(image);
            JSAMPROW into = cmyk ? row.data() : grey;
            jpeg_read_scanlines(&jpeg, &into, 1);
            if (cmyk)
                cmykToGrey(row.data(), grey, image.width, jpeg.saw_Adobe_marker);
        }
    }
    jpeg_destroy_decompress(&jpeg);
    return true;
}

} // namespace

Outcome decodeJpeg(std::FILE* file, const ImageDecoding& decoding, GreyImage& image, int& orientation)
{
    JpegErrors errors = {};
    std::vector<JSAMPLE> row;
    Outcome outcome;
    orientation = ImageOrientation::kAsStored;
    if (!readPixels(file, decoding, image, row, errors, outcome, orientation))
        return decoding.reported("libjpeg", errors.message);
    if (errors.endedEarly)
        return decoding.endsEarly();
    return outcome;
}

} // namespace Zalvoria::Tool
