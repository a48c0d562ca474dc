// GIF through giflib: the first picture of the file, on the logical screen, its
// transparent pixels white, line by line straight into 8-bit grey; an animation's
// later pictures are not read.
#include "ImageDecoders.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace Zalvoria::Tool {

namespace {

constexpr int kGraphicControl = 0xF9;
constexpr int kNoTransparency = -1;

int readFromFile(GifFileType* gif, GifByteType* data, int length)
{
    return static_cast<int>(
        std::fread(data, 1, static_cast<size_t>(length), static_cast<std::FILE*>(gif->UserData)));
}

struct CloseGif {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

Outcome failure(const ImageDecoding& decoding, int error)
{
    switch (error) {
    case D_GIF_ERR_READ_FAILED:
    case D_GIF_ERR_EOF_TOO_SOON:
        return decoding.endsEarly();
    case D_GIF_ERR_IMAGE_DEFECT:
    case D_GIF_ERR_DATA_TOO_BIG:
        return decoding.corrupt();
    case D_GIF_ERR_NOT_ENOUGH_MEM:
        return decoding.overBudget();
    default:
        return decoding.reported("giflib", GifErrorString(error) ? GifErrorString(error) : "unknown error");
    }
}

// The extensions before the picture, of which only the graphic control's transparent
// colour counts.
bool skipExtension(GifFileType* gif, int& transparent)
{
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
        return false;
    while (block) {
        if (code == kGraphicControl && block[0] >= 4 && (block[1] & 1) != 0)
            transparent = block[4];
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
            return false;
    }
    return true;
}

// The rows of the picture in the order the file holds them: an interlaced one in
// four passes.
std::vector<int> rowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    constexpr int kStart[] = {0, 4, 2, 1};
    constexpr int kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        for (int y = kStart[pass]; y < height; y += kStep[pass])
            rows.push_back(y);
    }
    return rows;
}

Outcome readPicture(GifFileType* gif, const ImageDecoding& decoding, int transparent, GreyImage& image)
{
    if (DGifGetImageDesc(gif) == GIF_ERROR)
        return failure(decoding, gif->Error);
    const GifImageDesc& picture = gif->Image;
    const ColorMapObject* colours = picture.ColorMap ? picture.ColorMap : gif->SColorMap;
    if (!colours)
        return decoding.damaged("it has no colour table");
    const int64_t width = std::max<int64_t>(gif->SWidth, int64_t{picture.Left} + picture.Width);
    const int64_t height = std::max<int64_t>(gif->SHeight, int64_t{picture.Top} + picture.Height);
    if (Outcome made = decoding.allocate(width, height, image); !made)
        return made;
    // The screen is white where the picture does not cover it.
    fillRows(image, 0xFF);
    std::vector<GifPixelType> line(static_cast<size_t>(std::max(picture.Width, 1)));
    for (const int y : rowOrder(picture.Height, picture.Interlace)) {
        if (DGifGetLine(gif, line.data(), picture.Width) == GIF_ERROR)
            return failure(decoding, gif->Error);
        uint8_t* row = image.pixels.data()
            + static_cast<size_t>(picture.Top + y) * static_cast<size_t>(image.width)
            + static_cast<size_t>(picture.Left);
        for (int x = 0; x < picture.Width; ++x) {
            const int index = line[static_cast<size_t>(x)];
            if (index == transparent || index >= colours->ColorCount)
                continue;
            const GifColorType& colour = colours->Colors[index];
            row[x] = greyOf(colour.Red, colour.Green, colour.Blue);
        }
    }
    return {};
}

} // namespace

Outcome decodeGif(std::FILE* file, const ImageDecoding& decoding, GreyImage& image)
{
    int error = 0;
    const std::unique_ptr<GifFileType, CloseGif> gif(DGifOpen(file, readFromFile, &error));
    if (!gif)
        return failure(decoding, error);
    int transparent = kNoTransparency;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR)
            return failure(decoding, gif->Error);
        if (record == IMAGE_DESC_RECORD_TYPE)
            return readPicture(gif.get(), decoding, transparent, image);
        if (record == TERMINATE_RECORD_TYPE)
            return decoding.damaged("it holds no picture");
        if (record == EXTENSION_RECORD_TYPE && !skipExtension(gif.get(), transparent))
            return failure(decoding, gif->Error);
    }
}

} // namespace Zalvoria::Tool
