#include "ZxingReader.h"

#include <ZXing/ReadBarcode.h>

#include <algorithm>

namespace Zalvoria::Tool {

namespace {

ZXing::ImageFormat imageFormat(PixelFormat format)
{
    switch (format) {
    case PixelFormat::Gray:
        return ZXing::ImageFormat::Lum;
    case PixelFormat::Rgb:
        return ZXing::ImageFormat::RGB;
    case PixelFormat::Rgba:
        break;
    }
    return ZXing::ImageFormat::RGBX;
}

DecodedBarcode decoded(const ZXing::Result& result)
{
    DecodedBarcode barcode;
    const ZXing::ByteArray& bytes = result.bytes();
    barcode.bytes.assign(bytes.begin(), bytes.end());
    barcode.symbologyIdentifier = result.symbologyIdentifier();
    barcode.format = ZXing::ToString(result.format());
    barcode.gs1 = result.contentType() == ZXing::ContentType::GS1;
    barcode.readerInit = result.readerInit();
    const ZXing::Position& position = result.position();
    barcode.left = barcode.right = position[0].x;
    barcode.top = barcode.bottom = position[0].y;
    for (const ZXing::PointI& corner : position) {
        barcode.left = std::min(barcode.left, corner.x);
        barcode.right = std::max(barcode.right, corner.x);
        barcode.top = std::min(barcode.top, corner.y);
        barcode.bottom = std::max(barcode.bottom, corner.y);
    }
    return barcode;
}

} // namespace

std::vector<DecodedBarcode> ZxingReader::read(const ImagePixels& image)
{
    const ZXing::ImageView view(image.data, image.width, image.height, imageFormat(image.format));
    std::vector<DecodedBarcode> barcodes;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view)) {
        if (result.isValid())
            barcodes.push_back(decoded(result));
    }
    sortInReadingOrder(barcodes);
    return barcodes;
}

} // namespace Zalvoria::Tool
