#include "PdfPages.h"
#include "ScanFixture.h"

#include "support/HostileImages.h"

#include <algorithm>
#include <cstdint>

namespace Zalvoria::Testing {
namespace {

using testing::HasSubstr;

// Labels as the reader sends them: the identifier the decoder gives in place of the AIM
// marker, GS1 data formatted, other data framed by its symbology's affixes; EAN-13
// has no name in the affix menu and passes as it is.
TEST_F(ScanToolTest, SendsEachLabelAsTheReaderDoes)
{
    // clang-format off
    const struct {
        Label label;
        const char* out; // after the image's name
    } cases[] = {
        /* 0*/ {{BARCODE_GS1_128, true, "[01]09506000134352[17]261231[10]LOT4711A"},
                "GS1-128: ]C1(01)09506000134352(17)261231(10)LOT4711A<CR><LF>"},
        /* 1*/ {{BARCODE_DATAMATRIX, true, "[01]09506000134352[21]SN42[10]A1"},
                "GS1 DataMatrix: ]d2(01)09506000134352(21)SN42<GS>(10)A1<CR><LF>"},
        /* 2*/ {{BARCODE_QRCODE, true, "[01]09506000134352[3103]000750"},
                "GS1 QR Code: ]Q3(01)09506000134352(3103)000750<CR><LF>"},
        /* 3*/ {{BARCODE_EANX, false, "400638133393"}, "EAN-13: 4006381333931"},
        /* 4*/ {{BARCODE_QRCODE, false, "hello, reader"}, "QR Code: ]Q1hello, reader<CR><LF>"},
        /* 5*/ {{BARCODE_PDF417, false, "PDF data"}, "PDF417: ]L2PDF data<CR><LF>"},
        /* 6*/ {{BARCODE_DBAR_EXP, true, "[01]09506000134352[10]LOT7[17]261231"},
                "GS1 DataBar Expanded: ]e0(01)09506000134352(10)LOT7<GS>(17)261231<CR><LF>"},
        /* 7*/ {{BARCODE_DBAR_OMN, false, "0950600013435"}, "GS1 DataBar: ]e0(01)09506000134352<CR><LF>"},
        // Stacked DataBar, seen on many scan lines.
        /* 8*/ {{BARCODE_DBAR_STK, false, "0950600013435"}, "GS1 DataBar: ]e0(01)09506000134352<CR><LF>"},
        /* 9*/ {{BARCODE_DBAR_OMNSTK, false, "0950600013435"}, "GS1 DataBar: ]e0(01)09506000134352<CR><LF>"},
        /*10*/ {{BARCODE_DBAR_EXPSTK, true, "[01]09506000134352[10]LOT7[17]261231"},
                "GS1 DataBar Expanded: ]e0(01)09506000134352(10)LOT7<GS>(17)261231<CR><LF>"},
        /*11*/ {{BARCODE_DBAR_LTD, false, "0950600013435"},
                "GS1 DataBar Limited: ]e0(01)09506000134352<CR><LF>"},
    };
    // clang-format on
    for (size_t i = 0; i < std::size(cases); ++i) {
        // A photograph's JPEG as well as a PNG.
        for (const char* kind : {".png", ".jpg"}) {
            SCOPED_TRACE("case " + std::to_string(i) + kind);
            const std::string image = labelImage("label" + std::to_string(i) + kind, cases[i].label);
            const ToolRun result = run(scan(kFramed, {image}));
            EXPECT_EQ(result.out, dir.path(image.substr(1)) + ": " + cases[i].out + "\n");
            EXPECT_EQ(result.err, kFramedWarnings);
            EXPECT_EQ(result.code, 0);
        }
    }
}

// GS1 data that breaks GS1's rules is sent as the reader sends it, with a warning.
TEST_F(ScanToolTest, WarnsOfGs1DataThatBreaksGs1sRules)
{
    const std::string image = labelImage("bad.png",
        {BARCODE_DATAMATRIX, true, "[01]09506000134353[17]261341[10]AB"}, Page::kScale, ZintSymbol::Checks::Off);
    const ToolRun result = run(scan({}, {image}));
    const std::string where = dir.path("bad.png") + ": GS1 DataMatrix: ";
    EXPECT_EQ(result.out, where + "(01)09506000134353(17)261341(10)AB\n");
    EXPECT_EQ(result.err,
        "zalmenu: warning: " + where + "(01) 09506000134353: the check digit is 3, and GS1's rule gives 2\n"
        "zalmenu: warning: " + where + "(17) 261341: there is no month 13\n");
    EXPECT_EQ(result.code, 0);
}

TEST_F(ScanToolTest, RawWritesTheExactBytesAndQuietOnlyTheText)
{
    const std::string gs1 = labelImage("gs1.png", {BARCODE_GS1_128, true, "[01]09506000134352[10]A"});
    const std::string plain = labelImage("plain.png", {BARCODE_QRCODE, false, "tab\there"});
    std::vector<std::string> xml = kFramed;
    xml.push_back("--exec=GS1AIENA3");

    std::vector<std::string> raw = xml;
    raw.push_back("--raw");
    EXPECT_EQ(run(scan(raw, {gs1, plain})).out,
        "]C1<Element AI=\"01\">09506000134352</Element><Element AI=\"10\">A</Element>\r\n"
        "]Q1tab\there\r\n");

    std::vector<std::string> quiet = xml;
    quiet.push_back("--quiet");
    EXPECT_EQ(run(scan(quiet, {plain})).out, "]Q1tab<HT>here<CR><LF>\n");
}

// A sheet made from a settings file gives a reader at its defaults that file again: as
// an image, and as PDF pages printed at 300 dots an inch, two of them in QR Code.
TEST_F(ScanToolTest, AScannedMenuSheetGivesTheSettingsItWasMadeFrom)
{
    ASSERT_EQ(run({"exec", "--settings", "@reader.xml", "--save", "--prefix", "GS1=<STX>", "--suffix",
                      "ALL=<CR><LF>", "--header", "10,21=[", "--trailer", "10,21=]", "--separator",
                      "01=:", "--separator", "17==", "--separator", "21=-", "--separator", "10=/", "--fnc1",
                      "<GS>", "--order", "01,10", "GS1AIENA3;GS1FNCENA2"})
                  .code,
        0);
    const struct {
        const char* symbology;
        const char* extension;
        size_t pages;
    } cases[] = {
        /* 0*/ {"qr", "png", 1},
        /* 1*/ {"datamatrix", "png", 1},
        /* 2*/ {"qr", "pdf", 2},
        /* 3*/ {"datamatrix", "pdf", 1},
    };
    for (const auto& sheetCase : cases) {
        const std::string name = std::string("sheet-") + sheetCase.symbology + "." + sheetCase.extension;
        SCOPED_TRACE(name);
        ASSERT_EQ(
            run({"sheet", "--settings", "@reader.xml", "--symbology", sheetCase.symbology, "-o", "@" + name})
                .code,
            0);
        std::vector<std::string> scan = {"scan", "--settings", "@scanned.xml", "--save"};
        if (std::string(sheetCase.extension) == "pdf") {
            const std::vector<std::string> pages = pdfPages(dir.path(name), 300);
            EXPECT_EQ(pages.size(), sheetCase.pages);
            scan.insert(scan.end(), pages.begin(), pages.end());
        } else {
            scan.push_back("@" + name);
        }
        std::remove(dir.path("scanned.xml").c_str());
        const ToolRun result = run(scan);
        EXPECT_EQ(result.code, 0) << result.err;
        EXPECT_THAT(result.out, HasSubstr("GS1AIENA: 2 -> 3 (AIs as XML elements)\n"));
        EXPECT_EQ(readBytes(dir.path("scanned.xml")), readBytes(dir.path("reader.xml")));
    }
}

// A sheet that one build of the tool makes, the other reads back into the same file:
// zalmenu.exe and the Linux tool make and read the same sheets, byte for byte.
TEST_F(ScanToolTest, ASheetFromEitherBuildGivesTheSettingsInTheOther)
{
    ASSERT_EQ(run({"exec", "--settings", "@reader.xml", "--save", "--prefix", "GS1=<STX>", "--header", "10=[",
                      "GS1AIENA3"})
                  .code,
        0);
    ToolStreams native;
    native.native = true;
    // cairo names a PDF's font subset by a hash of unsigned longs, which have 8 bytes on
    // Linux and 4 on Windows: the name's six letters aside, the bytes are the same.
    const auto unnamed = [](std::string pdf) {
        for (size_t at = pdf.find("+DejaVuSans"); at != std::string::npos;
             at = pdf.find("+DejaVuSans", at + 1))
            pdf.replace(at - 6, 6, "ABCDEF");
        return pdf;
    };
    for (const std::string extension : {".png", ".pdf", ".svg"}) {
        ASSERT_EQ(run({"sheet", "--settings", "@reader.xml", "-o", "@native" + extension}, native).code, 0);
        ASSERT_EQ(run({"sheet", "--settings", "@reader.xml", "-o", "@tested" + extension}).code, 0);
        EXPECT_TRUE(unnamed(readBytes(dir.path("native" + extension)))
            == unnamed(readBytes(dir.path("tested" + extension))))
            << extension;
    }
    EXPECT_EQ(run({"scan", "--settings", "@from-native.xml", "--save", "@native.png"}).code, 0);
    EXPECT_EQ(run({"scan", "--settings", "@from-tested.xml", "--save", "@tested.png"}, native).code, 0);
    EXPECT_EQ(readBytes(dir.path("from-native.xml")), readBytes(dir.path("reader.xml")));
    EXPECT_EQ(readBytes(dir.path("from-tested.xml")), readBytes(dir.path("reader.xml")));
}

// Rows from the top, each from the left, though the symbols of a row do not line up.
TEST_F(ScanToolTest, ReadsEverySymbolOfAnImageInReadingOrder)
{
    const char* const words[] = {"one", "two", "three", "four", "five", "six"};
    Page page(900, 640);
    for (int i = 0; i < 6; ++i) {
        ZintSymbol symbol(i % 2 ? BARCODE_DATAMATRIX : BARCODE_QRCODE);
        ASSERT_LT(symbol.encodeBytes(words[i]), ZINT_ERROR) << symbol.message();
        // Three to a row, the middle one lower and the last one higher.
        page.put(
            symbol, 40 + (i % 3) * 300, 40 + (i / 3) * 320 + (i % 3 == 1 ? 30 : 0) - (i % 3 == 2 ? 20 : 0));
    }
    page.write(dir.path("page.png"));

    const ToolRun result = run({"scan", "--quiet", "@page.png"});
    EXPECT_EQ(result.out, "one\ntwo\nthree\nfour\nfive\nsix\n");
    EXPECT_EQ(result.code, 0);
    // Only the symbologies asked for.
    EXPECT_EQ(run({"scan", "--quiet", "--symbologies", "datamatrix", "@page.png"}).out, "two\nfour\nsix\n");
}

// Menu codes change the settings in the order read; a refused line keeps what came
// before it in the line, and nothing is saved.
TEST_F(ScanToolTest, MenuCodesChangeTheSettingsAndARefusedOneSavesNothing)
{
    const std::string good = labelImage("good.png", {BARCODE_QRCODE, false, "9900GS1AIENA3;KBDALT1"});
    const std::string refused = labelImage("refused.png", {BARCODE_QRCODE, false, "9900GS1AIENA1;KBDALT9"});
    const std::string unmarked = labelImage("unmarked.png", {BARCODE_QRCODE, false, "GS1AIENA1"});

    ToolRun result = run({"scan", "--settings", "@reader.xml", "--save", good, unmarked});
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.out,
        dir.path("good.png") + ": QR Code: 9900GS1AIENA3;KBDALT1\n"
            + "GS1AIENA: 2 -> 3 (AIs as XML elements)\n"
              "KBDALT: 0 -> 1 (keyboard setting 1; no output depends on it)\n"
            + dir.path("unmarked.png") + ": QR Code: GS1AIENA1\n");
    const std::string saved = readBytes(dir.path("reader.xml"));
    EXPECT_THAT(saved, HasSubstr("<GS1 cm=\"AIENA\">3</GS1>"));

    result = run({"scan", "--settings", "@reader.xml", "--save", refused});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.out,
        dir.path("refused.png") + ": QR Code: 9900GS1AIENA1;KBDALT9\n"
            + "GS1AIENA: 3 -> 1 (AIs as plain digits)\n");
    EXPECT_THAT(result.err, HasSubstr(": QR Code: the reader refuses the line: 'KBDALT9' at column 15: "));
    EXPECT_THAT(result.err, HasSubstr("reader.xml' is not written"));
    EXPECT_EQ(readBytes(dir.path("reader.xml")), saved);
}

// Each file that gives no barcode says why; the others are still scanned, the tool
// ends with 1 and saves nothing.
TEST_F(ScanToolTest, SaysWhyAnImageGaveNothingAndGoesOn)
{
    const std::string good = labelImage("good.png", {BARCODE_QRCODE, false, "9900KBDALT2"});
    const std::string png = readBytes(dir.path("good.png"));
    const std::string huge = withSize(png, 50000, 50000);
    writeBytes(dir.path("truncated.png"), png.substr(0, png.size() / 2));
    writeBytes(dir.path("text.png"), "GS1AIENA3;KBDALT1\n");
    writeBytes(dir.path("empty.png"), "");
    writeBytes(dir.path("huge.png"), huge);
    Page(200, 200).write(dir.path("blank.png"));

    const ToolRun result = run({"scan", "--settings", "@reader.xml", "--save", "@truncated.png", "@text.png",
        "@empty.png", "@huge.png", "@blank.png", "@missing.png", good});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.out,
        dir.path("good.png") + ": QR Code: 9900KBDALT2\n"
            + "KBDALT: 0 -> 2 (keyboard setting 2; no output depends on it)\n");
    const auto in = [this](const std::string& name) { return "zalmenu: '" + dir.path(name) + "'"; };
    EXPECT_EQ(result.err,
        "zalmenu: '" + dir.path("reader.xml")
            + "' does not exist: starting from every default, and --save "
              "creates it\n"
            + in("truncated.png") + " is damaged: the file ends before its image does\n" + in("text.png")
            + " is not an image this tool reads (PNG, JPEG, BMP or GIF)\n" + in("empty.png")
            + " is empty, not an image\n" + in("huge.png")
            + " is too large: 50000 x 50000 pixels, and this tool reads images of at most 100000000 pixels\n"
            + in("blank.png") + ": no barcode found\n" + "zalmenu: cannot read '" + dir.path("missing.png")
            + "': No such file or directory\n" + in("reader.xml")
            + " is not written, since not every image was read and every line accepted\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path("reader.xml")));
}

TEST_F(ScanToolTest, RefusesWhatItCannotDo)
{
    const ToolRun unknown = run({"scan", "--symbologies", "qr,aztec", "@x.png"});
    EXPECT_EQ(unknown.err,
        "zalmenu: --symbologies 'aztec': not a symbology the tool reads "
        "(code128, datamatrix, qr, pdf417, ean, databar)\n");
    EXPECT_EQ(unknown.code, 2);
    EXPECT_EQ(run({"scan", "--save", "@x.png"}).code, 2);
    EXPECT_EQ(run({"scan"}).code, 2);
}

} // namespace
} // namespace Zalvoria::Testing
