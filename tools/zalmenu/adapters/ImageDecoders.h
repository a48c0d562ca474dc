#pragma once

#include "GreyImage.h"
#include "ImageLimits.h"
#include "Outcome.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace Zalvoria::Tool {

// What each decoder needs to say why an image is refused, and the limits it keeps: a
// damaged or hostile file may claim any size.
class ImageDecoding {
public:
    static constexpr int64_t kMaxPixels = ImageLimits::kMaxPixels;
    static constexpr int64_t kMaxSide = ImageLimits::kMaxSide;
    // The memory one image may take to be decoded and searched.
    static constexpr int kBudgetMegabytes = 512;
    // What a decoder may hold beside the pixels it gives, such as the coefficients of a
    // progressive JPEG or the text chunks of a PNG.
    static constexpr long kMaxWorkingBytes = 320L * 1024 * 1024;

    ImageDecoding(const std::string& path, int64_t fileBytes)
        : mPath(path)
        , mFileBytes(fileBytes)
    {
    }

    // The size of the file, which a decoder can hold a header's claims against.
    int64_t fileBytes() const { return mFileBytes; }

    // Makes room for a picture of that size, or says why there is none: the image takes
    // the size, and its pixels room for every row, none of them there yet, so that a
    // decoder that gives rows in order appends them and memory grows as they come.
    Outcome allocate(int64_t width, int64_t height, GreyImage& image) const;
    Outcome damaged(const std::string& words) const;
    Outcome endsEarly() const;
    Outcome corrupt() const;
    // The memory the image needs is more than the tool gives it.
    Outcome overBudget() const;
    // What a library's own message means, in the tool's words where they are known.
    Outcome reported(const char* library, const std::string& message) const;

private:
    std::string mPath;
    int64_t mFileBytes;
};

// Room for the next row at the end of the pixels; where it starts.
inline uint8_t* appendRow(GreyImage& image)
{
    image.pixels.resize(image.pixels.size() + static_cast<size_t>(image.width));
    return image.pixels.data() + image.pixels.size() - static_cast<size_t>(image.width);
}

// Every row at once, `value` in every pixel, for a decoder that gives rows out of order.
inline void fillRows(GreyImage& image, uint8_t value)
{
    image.pixels.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height), value);
}

// A colour as grey, weighted as a camera's luma: 0.299 red, 0.587 green, 0.114 blue.
inline uint8_t greyOf(unsigned red, unsigned green, unsigned blue)
{
    return static_cast<uint8_t>((red * 299 + green * 587 + blue * 114 + 500) / 1000);
}

// Each decoder reads its format from an open file, from the start, into 8-bit grey.
Outcome decodePng(std::FILE* file, const ImageDecoding& decoding, GreyImage& image);
// `orientation` gets the EXIF orientation the file gives, 1 when none.
Outcome decodeJpeg(std::FILE* file, const ImageDecoding& decoding, GreyImage& image, int& orientation);
Outcome decodeGif(std::FILE* file, const ImageDecoding& decoding, GreyImage& image);
Outcome decodeBmp(std::FILE* file, const ImageDecoding& decoding, GreyImage& image);

} // namespace Zalvoria::Tool
