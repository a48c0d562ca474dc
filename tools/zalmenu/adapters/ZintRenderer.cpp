#include "ZintRenderer.h"

#include <zint.h>

#include <memory>

namespace Zalvoria::Tool {

namespace {

int zintSymbology(Symbology symbology)
{
    switch (symbology) {
    case Symbology::QrCode:
        return BARCODE_QRCODE;
    case Symbology::DataMatrix:
        return BARCODE_DATAMATRIX;
    case Symbology::Pdf417:
        return BARCODE_PDF417;
    case Symbology::Code128:
    case Symbology::EanUpc:
    case Symbology::DataBar:
        break;
    }
    return BARCODE_CODE128;
}

// QR Code's error correction level M, which survives a smudge on paper.
constexpr int kQrLevelM = 2;

struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

} // namespace

Outcome ZintRenderer::render(Symbology symbology, std::string_view data, BarcodeShape& shape)
{
    const SheetFacts* sheet = specOf(symbology).sheet;
    if (!sheet)
        return Outcome::failure(std::string("the tool prints no symbols in ") + symbologyTitle(symbology));
    const std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        return Outcome::failure("zint could not make a symbol");
    symbol->symbology = zintSymbology(symbology);
    symbol->input_mode = DATA_MODE;
    symbol->show_hrt = 0;
    // Vector coordinates in modules.
    symbol->scale = 0.5f;
    symbol->output_options |= BARCODE_QUIET_ZONES;
    const bool readerInit = sheet->programmingMark;
    if (readerInit)
        symbol->output_options |= READER_INIT;
    if (symbology == Symbology::QrCode)
        symbol->option_1 = kQrLevelM;
    // Square symbols, which readers find more surely than the rectangular sizes.
    if (symbology == Symbology::DataMatrix)
        symbol->option_3 = DM_SQUARE;
    const int result = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()), 0);
    if (result >= ZINT_ERROR)
        return Outcome::failure(symbol->errtxt);
    shape = BarcodeShape{symbol->vector->width, symbol->vector->height, {}, readerInit};
    for (const zint_vector_rect* rect = symbol->vector->rectangles; rect; rect = rect->next) {
        // Zint marks the foreground with -1; other colours are never asked for.
        if (rect->colour == -1)
            shape.bars.push_back({rect->x, rect->y, rect->width, rect->height});
    }
    return {};
}

} // namespace Zalvoria::Tool
