// Images as people take them: symbols turned, tilted, crowded, tiny, inverted, in
// large photographs, of symbologies the reader does not read, and none at all. Each
// image is made here with zint and ImageMagick.
#include "ScanFixture.h"

#include <string>
#include <vector>

namespace Zalvoria::Testing {
namespace {

using testing::HasSubstr;

class ScanHardImagesTest : public ScanToolTest {
protected:
    // A reader's settings, made by exec, and their menu sheet as a PNG image.
    void makeSheet()
    {
        ASSERT_EQ(run({"exec", "--settings", "@reader.xml", "--save", "--prefix", "GS1=<STX>", "--suffix",
                          "ALL=<CR><LF>", "--header", "10,21=[", "--trailer", "10,21=]", "--order", "01,10",
                          "GS1AIENA3;KBDALT1"})
                      .code,
            0);
        ASSERT_EQ(run({"sheet", "--settings", "@reader.xml", "-o", "@sheet.png"}).code, 0);
    }

    // Whether scanning the image into a fresh settings file gives reader.xml again.
    void expectSheetRebuilt(const std::string& image)
    {
        const std::string scanned = "@" + image + ".xml";
        const ToolRun result = run({"scan", "--settings", scanned, "--save", "@" + image});
        EXPECT_EQ(result.code, 0) << result.err;
        EXPECT_EQ(readBytes(dir.path(scanned.substr(1))), readBytes(dir.path("reader.xml")));
    }

    // Symbols side by side on one page, `gap` pixels apart, each `scale` times as large.
    std::string pageOf(const std::string& name, const std::vector<Label>& labels, int gap = 60, int scale = 2)
    {
        std::vector<std::string> arguments;
        for (size_t i = 0; i < labels.size(); ++i) {
            const std::string part = "part" + std::to_string(i) + "-" + name;
            labelImage(part, labels[i], scale);
            arguments.push_back(dir.path(part));
        }
        arguments.insert(arguments.end(),
            {"-background", "white", "-splice", std::to_string(gap) + "x0", "+append", dir.path(name)});
        convert(arguments);
        return "@" + name;
    }

    // What scan --quiet writes for the images.
    ToolRun quietScan(const std::vector<std::string>& images) { return run(scan({"--quiet"}, images)); }
};

// zxing-cpp 1.4 aborted on these: stacked DataBar, and linear symbols in any image
// larger than about 500 pixels, made smooth as a camera makes them. Each is read once.
TEST_F(ScanHardImagesTest, ReadsLinearSymbolsInImagesOfAnySize)
{
    const std::string ean = labelImage("ean.png", {BARCODE_EANX, false, "400638133393"});
    const std::string code128 = labelImage("code128.png", {BARCODE_CODE128, false, "HELLO128"});
    for (const char* height : {"600", "1500", "3000"}) {
        SCOPED_TRACE(std::string(height) + " pixels high");
        for (const std::string& label : {ean, code128}) {
            const std::string large = "large-" + std::string(height) + "-" + label.substr(1);
            convert({dir.path(label.substr(1)), "-resize", std::string("x") + height, dir.path(large)});
        }
        const ToolRun result = quietScan(
            {"@large-" + std::string(height) + "-ean.png", "@large-" + std::string(height) + "-code128.png"});
        EXPECT_EQ(result.out, "4006381333931\nHELLO128\n");
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.code, 0);
    }
}

// What came before an image that ended the old decoder is on standard output, and so
// is what comes after it.
TEST_F(ScanHardImagesTest, GoesOnPastImagesThatEndedTheOldDecoder)
{
    const std::string qr = labelImage("qr.png", {BARCODE_QRCODE, false, "before"});
    const std::string stacked = labelImage("stacked.png", {BARCODE_DBAR_STK, false, "0950600013435"});
    const std::string after = labelImage("after.png", {BARCODE_QRCODE, false, "after"});
    const ToolRun result = quietScan({qr, stacked, after});
    EXPECT_EQ(result.out, "before\n(01)09506000134352\nafter\n");
    EXPECT_EQ(result.code, 0);
}

// A sheet photographed turned, or stored turned with the EXIF orientation that shows it
// upright, is read in its printed order and gives the settings it was made from.
TEST_F(ScanHardImagesTest, ReadsASheetTurnedAnyWayInItsPrintedOrder)
{
    makeSheet();
    for (const char* degrees : {"90", "180", "270"}) {
        SCOPED_TRACE(std::string("turned ") + degrees);
        const std::string turned = std::string("turned-") + degrees + ".png";
        convert({dir.path("sheet.png"), "-rotate", degrees, dir.path(turned)});
        expectSheetRebuilt(turned);
    }
    // For each orientation, what ImageMagick does to the picture to store it so that
    // the orientation shows it as it was.
    const struct {
        int orientation;
        std::vector<std::string> store;
    } stored[] = {{1, {}}, {2, {"-flop"}}, {3, {"-rotate", "180"}}, {4, {"-flip"}}, {5, {"-transpose"}},
        {6, {"-rotate", "270"}}, {7, {"-transverse"}}, {8, {"-rotate", "90"}}};
    for (const auto& [orientation, store] : stored) {
        SCOPED_TRACE("EXIF orientation " + std::to_string(orientation));
        const std::string plain = "plain-" + std::to_string(orientation) + ".jpg";
        std::vector<std::string> arguments = {dir.path("sheet.png")};
        arguments.insert(arguments.end(), store.begin(), store.end());
        arguments.insert(arguments.end(), {"-quality", "92", dir.path(plain)});
        convert(arguments);
        const std::string oriented = "oriented-" + std::to_string(orientation) + ".jpg";
        writeBytes(dir.path(oriented), withOrientation(readBytes(dir.path(plain)), orientation));
        expectSheetRebuilt(oriented);
    }
}

// The last guard: an image whose menu codes bring the restore line after others is
// executed not at all, and nothing is saved.
TEST_F(ScanHardImagesTest, ExecutesNothingOfMenuCodesReadOutOfOrder)
{
    const std::string page = pageOf("reversed.png",
        {{BARCODE_QRCODE, false, "9900GS1AIENA3"}, {BARCODE_QRCODE, false, "9900KBDALT1"},
            {BARCODE_QRCODE, false, "9900GS1DFT;PRECA2;SUFCA2;KBDDFT;DBGDFT"}});
    const ToolRun result = run({"scan", "--settings", "@reader.xml", "--save", page});
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
        "zalmenu: '" + dir.path("reader.xml")
            + "' does not exist: starting from every default, and --save creates it\n"
              "zalmenu: '"
            + dir.path("reversed.png")
            + "': the menu codes seem to be out of order (the line that restores every default comes after 2 "
              "other menu codes); nothing of this image is executed\n"
              "zalmenu: '"
            + dir.path("reader.xml")
            + "' is not written, since not every image was read and every line accepted\n");
    EXPECT_EQ(result.code, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.path("reader.xml")));
}

// Labels tilted, symbols crowded or turned, one without a quiet zone, one light on dark,
// one far away in a large grainy picture: every symbol once, in reading order.
TEST_F(ScanHardImagesTest, FindsEverySymbolOnceInReadingOrder)
{
    const std::string sscc = "sscc.png";
    convert({dir.path(labelImage("s1.png", {BARCODE_GS1_128, true, "[00]376123450000123456"}).substr(1)),
        dir.path(labelImage("s2.png", {BARCODE_GS1_128, true, "[02]09506000134352[37]24"}).substr(1)),
        dir.path(labelImage("s3.png", {BARCODE_GS1_128, true, "[10]LOT4711A[17]261231"}).substr(1)),
        "-background", "white", "-splice", "0x30", "-append", dir.path(sscc)});
    const std::string ssccLines
        = "(00)376123450000123456\n(02)09506000134352(37)24\n(10)LOT4711A<GS>(17)261231\n";

    const std::string row1 = pageOf("row1.png",
        {{BARCODE_GS1_128, true, "[01]09506000134352[10]L1"},
            {BARCODE_GS1_128, true, "[01]09506000134352[10]L2"},
            {BARCODE_GS1_128, true, "[01]09506000134352[10]L3"}});
    const std::string row2 = pageOf("row2.png",
        {{BARCODE_GS1_128, true, "[01]09506000134352[10]L4"},
            {BARCODE_GS1_128, true, "[01]09506000134352[10]L5"},
            {BARCODE_GS1_128, true, "[01]09506000134352[10]L6"}});
    convert({dir.path(row1.substr(1)), dir.path(row2.substr(1)), "-background", "white", "-splice", "0x20",
        "-append", dir.path("grid.png")});
    std::string gridLines;
    for (int i = 1; i <= 6; ++i)
        gridLines += "(01)09506000134352(10)L" + std::to_string(i) + "\n";

    pageOf("qr-pair.png", {{BARCODE_QRCODE, false, "first"}, {BARCODE_QRCODE, false, "second"}});
    pageOf("twins.png", {{BARCODE_EANX, false, "400638133393"}, {BARCODE_EANX, false, "400638133393"}});

    ZintSymbol bare(BARCODE_DATAMATRIX);
    bare.withoutQuietZones();
    ASSERT_LT(bare.encodeBytes("no quiet zone"), ZINT_ERROR);
    Page edge(bare.width() * 4, bare.height() * 4);
    edge.put(bare, 0, 0, 4);
    edge.write(dir.path("no-quiet-zone.png"));

    convert({dir.path(labelImage("light.png", {BARCODE_QRCODE, false, "light on dark"}).substr(1)), "-negate",
        dir.path("inverted.png")});

    // A Data Matrix of one-pixel modules in a large photograph of a textured surface.
    labelImage("tiny.png", {BARCODE_DATAMATRIX, false, "far away"}, 1);
    convert({"-seed", "7", "-size", "750x500", "plasma:grey40-grey90", "-colorspace", "gray", "-resize",
        "3000x2000", "-blur", "0x2", dir.path("tiny.png"), "-geometry", "+2100+1300", "-composite", "-blur",
        "0x0.6", "-quality", "85", dir.path("far-away.jpg")});

    const struct {
        std::vector<std::string> make; // what ImageMagick does to an image made above
        const char* image;
        std::string out;
    } cases[] = {
        /* 0*/ {{sscc, "-background", "white", "-rotate", "2"}, "sscc-2.png", ssccLines},
        /* 1*/ {{sscc, "-background", "white", "-rotate", "-4"}, "sscc-4.png", ssccLines},
        /* 2*/ {{"grid.png", "-background", "white", "-rotate", "3"}, "grid-3.png", gridLines},
        /* 3*/ {{"qr-pair.png", "-background", "white", "-rotate", "45"}, "qr-45.png", "first\nsecond\n"},
        /* 4*/ {{}, "twins.png", "4006381333931\n4006381333931\n"},
        /* 5*/ {{}, "no-quiet-zone.png", "no quiet zone\n"},
        /* 6*/ {{}, "inverted.png", "light on dark\n"},
        /* 7*/ {{}, "far-away.jpg", "far away\n"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i) + ": " + cases[i].image);
        if (!cases[i].make.empty()) {
            std::vector<std::string> arguments = cases[i].make;
            arguments[0] = dir.path(arguments[0]);
            arguments.push_back(dir.path(cases[i].image));
            convert(arguments);
        }
        const ToolRun result = quietScan({"@" + std::string(cases[i].image)});
        EXPECT_EQ(result.out, cases[i].out);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.code, 0);
    }
}

// A symbol of a symbology that the reader has no family for is named, and nothing is
// sent for it; an image with nothing else gave the reader nothing.
TEST_F(ScanHardImagesTest, NamesSymbologiesTheReaderDoesNotRead)
{
    const struct {
        Label label;
        const char* title;
    } cases[] = {
        {{BARCODE_ITF14, false, "1540123456789"}, "ITF"},
        {{BARCODE_CODE39, false, "CODE39"}, "Code 39"},
        {{BARCODE_CODABAR, false, "A123456B"}, "Codabar"},
        {{BARCODE_AZTEC, false, "Aztec data"}, "Aztec"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const std::string image = labelImage("other.png", c.label);
        const ToolRun result = quietScan({image});
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err,
            "zalmenu: " + dir.path("other.png") + ": " + c.title + ": this reader does not read " + c.title
                + " symbols, and sends nothing\n");
        EXPECT_EQ(result.code, 1);
    }
    // Beside a symbol the reader reads.
    const std::string carton = pageOf(
        "carton.png", {{BARCODE_EANX, false, "400638133393"}, {BARCODE_ITF14, false, "1540123456789"}});
    const ToolRun result = quietScan({carton});
    EXPECT_EQ(result.out, "4006381333931\n");
    EXPECT_EQ(result.err,
        "zalmenu: " + dir.path("carton.png")
            + " #2: ITF: this reader does not read ITF symbols, and sends nothing\n");
    EXPECT_EQ(result.code, 0);
    // Not looked for when only some symbologies are.
    EXPECT_EQ(run({"scan", "--quiet", "--symbologies", "ean", carton}).err, "");
}

// Textures, grain and light give no symbol, whatever the decoder makes of them.
TEST_F(ScanHardImagesTest, FindsNothingWhereThereIsNothing)
{
    const std::vector<std::string> textures[] = {
        {"-seed", "1", "-size", "800x600", "plasma:fractal", "-colorspace", "gray", "-resize", "200%"},
        {"-seed", "2", "-size", "1600x1200", "xc:grey50", "-attenuate", "2", "+noise", "Random",
            "-colorspace", "gray"},
        {"-seed", "4", "-size", "1200x200", "xc:", "+noise", "Random", "-colorspace", "gray", "-resize",
            "1200x1500!", "-threshold", "50%", "-rotate", "28"},
        {"-size", "2000x1500", "gradient:white-grey20", "-colorspace", "gray"},
    };
    std::vector<std::string> images;
    std::string expected;
    for (size_t i = 0; i < std::size(textures); ++i) {
        const std::string name = "texture" + std::to_string(i) + ".png";
        std::vector<std::string> arguments = textures[i];
        arguments.push_back(dir.path(name));
        convert(arguments);
        images.push_back("@" + name);
        expected += "zalmenu: '" + dir.path(name) + "': no barcode found\n";
    }
    const ToolRun result = quietScan(images);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, expected);
    EXPECT_EQ(result.code, 1);
}

// With --raw, each record the reader sends ends with the --separator text, as format's
// records do; without it, records run together as the reader sends them.
TEST_F(ScanHardImagesTest, RawRecordsEndWithTheSeparator)
{
    const std::string page = pageOf("shelf.png",
        {{BARCODE_EANX, false, "400638133393"}, {BARCODE_CODE128, false, "PLAIN"},
            {BARCODE_UPCA, false, "01234567890"}});
    EXPECT_EQ(
        run(scan({"--raw", "--separator", "<LF>"}, {page})).out, "4006381333931\nPLAIN\n012345678905\n");
    EXPECT_EQ(run(scan({"--raw"}, {page})).out, "4006381333931PLAIN012345678905");
    const ToolRun refused = run(scan({"--separator", "<LF>"}, {page}));
    EXPECT_THAT(refused.err, HasSubstr("only --raw leaves open"));
    EXPECT_EQ(refused.code, 2);
}

} // namespace
} // namespace Zalvoria::Testing
