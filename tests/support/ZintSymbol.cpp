#include "ZintSymbol.h"

#include <zint.h>

namespace Zalvoria::Testing {

ZintSymbol::ZintSymbol(int symbology)
    : mSymbol(ZBarcode_Create())
{
    mSymbol->symbology = symbology;
    mSymbol->show_hrt = 0;
    mSymbol->output_options |= BARCODE_QUIET_ZONES;
}

ZintSymbol::~ZintSymbol()
{
    ZBarcode_Delete(mSymbol);
}

void ZintSymbol::withoutQuietZones()
{
    mSymbol->output_options &= ~BARCODE_QUIET_ZONES;
}

int ZintSymbol::encode(const std::string& bracketed, Checks checks)
{
    mSymbol->input_mode = GS1_MODE | (checks == Checks::Off ? GS1NOCHECK_MODE : 0);
    return ZBarcode_Encode_and_Buffer(mSymbol, reinterpret_cast<const unsigned char*>(bracketed.data()),
        static_cast<int>(bracketed.size()), 0);
}

int ZintSymbol::encodeBytes(const std::string& bytes)
{
    mSymbol->input_mode = DATA_MODE;
    return ZBarcode_Encode_and_Buffer(
        mSymbol, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), 0);
}

std::string ZintSymbol::message() const
{
    return mSymbol->errtxt;
}

const unsigned char* ZintSymbol::bitmap() const
{
    return mSymbol->bitmap;
}

int ZintSymbol::width() const
{
    return mSymbol->bitmap_width;
}

int ZintSymbol::height() const
{
    return mSymbol->bitmap_height;
}

} // namespace Zalvoria::Testing
