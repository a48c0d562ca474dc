#include "SettingsStates.h"

#include "BarcodeRenderer.h"
#include "ZintRenderer.h"
#include "ZxingReader.h"

#include "CommandWords.h"

#include <gtest/gtest.h>

namespace Zalvoria::Tool {
namespace {

struct SymbologyCase {
    Symbology symbology;
    const char* identifier; // the AIM identifier a reader gives for the symbol
    bool readerInit; // whether the symbol carries the reader-programming mark
};

constexpr SymbologyCase kSymbologies[] = {
    {Symbology::QrCode, "]Q1", false},
    {Symbology::DataMatrix, "]d1", true},
    {Symbology::Pdf417, "]L2", true},
    {Symbology::Code128, "]C0", true},
};

// The one symbol zxing-cpp finds in the bitmap of the line's symbol.
DecodedBarcode readBack(const SymbologyCase& symbology, const std::string& scanned)
{
    ZintRenderer renderer;
    ZxingReader reader;
    BarcodeShape shape;
    const Outcome rendered = renderer.render(symbology.symbology, scanned, shape);
    EXPECT_TRUE(rendered.ok()) << rendered.why();
    EXPECT_EQ(shape.readerInit, symbology.readerInit);
    const GreyImage bitmap = rasterize(shape, 2);
    std::vector<DecodedBarcode> found;
    EXPECT_TRUE(reader.read(bitmap, found).ok());
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? DecodedBarcode{} : found.front();
}

// Each state's lines, planned to fit each symbology, made into symbols by zint and read
// back by zxing-cpp: the data read, without its 9900, executed in order on a fresh
// library, writes the state's settings file. Code 128 holds about 60 characters, too
// few for a 30-byte text: those states are planned with lines marked as too long.
TEST(SymbolRoundTrip, EveryLineReadBackGivesTheStateInEverySymbology)
{
    ZintRenderer renderer;
    for (const SymbologyCase& symbology : kSymbologies) {
        SCOPED_TRACE(symbologyName(symbology.symbology));
        const LineFits fits = [&](const std::string& line) {
            BarcodeShape shape;
            return renderer.render(symbology.symbology, kMenuCodeLeadIn + line, shape).ok();
        };
        size_t reproduced = 0;
        for (size_t i = 0; i < stateCases().size(); ++i) {
            SCOPED_TRACE("state " + std::to_string(i) + ": " + stateCases()[i].what);
            Session state;
            for (const std::string& line : stateCases()[i].lines)
                ASSERT_TRUE(state.execute(line).outcome.ok()) << line;
            const SettingsLines plan(state.settings(), fits);
            bool allFit = true;
            for (const PlannedLine& line : plan.lines())
                allFit = allFit && line.fits;
            if (!allFit) {
                EXPECT_EQ(symbology.symbology, Symbology::Code128);
                continue;
            }
            Session fresh;
            for (const PlannedLine& line : plan.lines()) {
                const std::string scanned = kMenuCodeLeadIn + line.line;
                const DecodedBarcode read = readBack(symbology, scanned);
                ASSERT_EQ(read.bytes, scanned);
                EXPECT_EQ(read.symbologyIdentifier, symbology.identifier);
                EXPECT_EQ(read.readerInit, symbology.readerInit);
                EXPECT_FALSE(read.gs1);
                ASSERT_TRUE(fresh.execute(read.bytes.substr(4)).outcome.ok());
            }
            EXPECT_EQ(fileOf(fresh), fileOf(state));
            ++reproduced;
        }
        // Code 128 carries the 8 states of values and short texts: 0 to 3, 8 and 12 to 14.
        EXPECT_EQ(reproduced, symbology.symbology == Symbology::Code128 ? 8u : stateCases().size());
    }
}

// A line of more than about 60 characters does not fit in Code 128; zint says so.
TEST(SymbolRoundTrip, Code128RefusesALongLineInZintsWords)
{
    ZintRenderer renderer;
    BarcodeShape shape;
    const std::string line
        = "9900GS1AIHDRBK2;K3130K;MNUSAV;K5B5B5B5B5B5B5B5B5B5B5B5B5B5B5B5B5B5B5B5BK;MNUSAV";
    const Outcome rendered = renderer.render(Symbology::Code128, line, shape);
    EXPECT_FALSE(rendered.ok());
    EXPECT_EQ(rendered.why(), "Error 341: Input too long (60 symbol character maximum)");
    EXPECT_TRUE(renderer.render(Symbology::QrCode, line, shape).ok());
}

// Symbols side by side and in rows come back in the order a person reads them.
TEST(SymbolRoundTrip, ReadsSymbolsInReadingOrder)
{
    std::vector<DecodedBarcode> found(5);
    const int boxes[5][4] = {
        {300, 12, 400, 110}, {0, 0, 100, 100}, {10, 400, 90, 480}, {150, 5, 250, 105}, {200, 390, 300, 500}};
    for (size_t i = 0; i < found.size(); ++i) {
        found[i].bytes = std::to_string(i);
        const double left = boxes[i][0];
        const double top = boxes[i][1];
        const double right = boxes[i][2];
        const double bottom = boxes[i][3];
        found[i].outline = {Point{left, top}, Point{right, top}, Point{right, bottom}, Point{left, bottom}};
    }
    sortInReadingOrder(found);
    std::string order;
    for (const DecodedBarcode& barcode : found)
        order += barcode.bytes;
    EXPECT_EQ(order, "13024");
}

} // namespace
} // namespace Zalvoria::Tool
