#include "PdfPages.h"
#include "ScannedBarcodes.h"
#include "ToolFixture.h"

#include <sys/stat.h>

#include <cstdlib>

namespace Zalvoria::Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char kRestoreLine[] = "GS1DFT;PRECA2;SUFCA2;KBDDFT;DBGDFT";

class SheetTest : public ToolTest {
protected:
    // reader.xml: AIs as XML elements, <STX> before GS1 data and <CR><LF> after it.
    void makeReaderFile()
    {
        ASSERT_EQ(run({"exec", "--settings", "@reader.xml", "--save", "--prefix", "GS1=<STX>", "--suffix",
                          "GS1=<CR><LF>", "GS1AIENA3"})
                      .code,
            0);
    }

    // odd.xml: reader.xml with KBDALT 7, above the command's maximum, which only a file
    // holds.
    void makeOddFile()
    {
        makeReaderFile();
        std::string file = readBytes(dir.path("reader.xml"));
        const std::string alt = "<KBD cm=\"ALT\">0";
        file.replace(file.find(alt), alt.size(), "<KBD cm=\"ALT\">7");
        writeBytes(dir.path("odd.xml"), file);
    }

    // The settings file that the lines give, executed one by one on the defaults.
    std::string fileFromLines(const std::vector<std::string>& scanned)
    {
        const std::string path = dir.path("rebuilt.xml");
        std::remove(path.c_str());
        std::vector<std::string> arguments = {"exec", "--settings", path, "--save"};
        for (const std::string& line : scanned) {
            EXPECT_EQ(line.rfind("9900", 0), 0u) << line;
            arguments.push_back(line.substr(4));
        }
        const ToolRun result = runTool(arguments);
        EXPECT_EQ(result.code, 0) << result.err;
        return readBytes(path);
    }
};

TEST_F(SheetTest, LinesGiveTheSettingsOfAFile)
{
    makeReaderFile();
    ToolRun result = run({"lines", "--settings", "@reader.xml"});
    EXPECT_EQ(result.out,
        std::string(kRestoreLine)
            + "\nGS1AIENA3\nPREBK2;K475331K;MNUSAV;K02K;MNUSAV\n"
              "SUFBK2;K475331K;MNUSAV;K0D0AK;MNUSAV\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.code, 0);

    // Text options and lines on top of the file, split to fit Code 128, as scanned.
    result = run({"lines", "--settings", "@reader.xml", "--exec", "KBDALT2", "--header", "10,21=[",
        "--symbology", "code128", "--prefix-9900"});
    EXPECT_EQ(result.out,
        std::string("9900") + kRestoreLine
            + "\n9900GS1AIENA3;KBDALT2\n9900GS1AIHDRBK2;K31302C3231K;MNUSAV;K5BK;MNUSAV\n"
              "9900PREBK2;K475331K;MNUSAV;K02K;MNUSAV\n9900SUFBK2;K475331K;MNUSAV;K0D0AK;MNUSAV\n");
    EXPECT_EQ(result.code, 0);
    ASSERT_EQ(run({"exec", "--settings", "@reader.xml", "--save", "KBDALT2", "--header", "10,21=["}).code, 0);
    EXPECT_EQ(fileFromLines(linesOf(result.out)), readBytes(dir.path("reader.xml")));
}

// What only a file holds is named on standard error and left out of the lines.
TEST_F(SheetTest, LinesNameWhatOnlyAFileHolds)
{
    makeOddFile();
    const ToolRun result = run({"lines", "--settings", "@odd.xml"});
    EXPECT_EQ(result.out,
        std::string(kRestoreLine)
            + "\nGS1AIENA3\nPREBK2;K475331K;MNUSAV;K02K;MNUSAV\n"
              "SUFBK2;K475331K;MNUSAV;K0D0AK;MNUSAV\n");
    EXPECT_EQ(result.err,
        "zalmenu: warning: KBDALT is left out, since no command line gives it: its value 7 is outside 0 to "
        "2, "
        "which only a settings file holds\n");
    EXPECT_EQ(result.code, 0);
}

// The sheet's image holds the barcodes of the lines in order, each of them carrying
// 9900 and its line: read back and executed, they give the file.
TEST_F(SheetTest, SheetImagesReadBackAsTheLinesInOrder)
{
    makeReaderFile();
    ASSERT_EQ(run({"exec", "--settings", "@reader.xml", "--save", "--order", "01,10,17", "--trailer", "10=]",
                      "--fnc1", "<GS>"})
                  .code,
        0);
    const std::string expected = readBytes(dir.path("reader.xml"));
    for (const char* symbology : {"qr", "datamatrix", "pdf417", "code128"}) {
        SCOPED_TRACE(symbology);
        const ToolRun lines
            = run({"lines", "--settings", "@reader.xml", "--symbology", symbology, "--prefix-9900"});
        ASSERT_EQ(lines.code, 0);
        ToolRun result
            = run({"sheet", "--settings", "@reader.xml", "--symbology", symbology, "-o", "@sheet.png"});
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.code, 0);
        const std::vector<Tool::DecodedBarcode> found = barcodesIn(dir.path("sheet.png"));
        EXPECT_EQ(dataOf(found), linesOf(lines.out));
        for (const Tool::DecodedBarcode& barcode : found)
            EXPECT_EQ(barcode.readerInit, std::string(symbology) != "qr");
        EXPECT_EQ(fileFromLines(dataOf(found)), expected);

        result = run({"sheet", "--settings", "@reader.xml", "--symbology", symbology, "-o", "@sheet.svg"});
        EXPECT_EQ(result.code, 0);
        const std::string svg = readBytes(dir.path("sheet.svg"));
        EXPECT_THAT(svg, testing::StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
        size_t paths = 0;
        for (size_t at = svg.find("<path "); at != std::string::npos; at = svg.find("<path ", at + 1))
            ++paths;
        EXPECT_EQ(paths, linesOf(lines.out).size());
        for (const std::string& line : linesOf(lines.out))
            EXPECT_THAT(svg, HasSubstr("<title>" + line + "</title>"));
        // Its words are text, in the typeface the PNG and the PDF are drawn in.
        for (const char* words : {"<g font-family=\"DejaVu Sans, sans-serif\"", ">Reader settings</text>",
                 ">9900GS1DFT;PRECA2;SUFCA2;KBDDFT;DBGDFT</text>",
                 ">\u2022 the prefix of GS1 data: &quot;&lt;STX&gt;&quot;</text>", ">page 1 of 1</text>"})
            EXPECT_THAT(svg, HasSubstr(words));

        // The PDF's pages hold the same barcodes in order, with their words.
        result = run({"sheet", "--settings", "@reader.xml", "--symbology", symbology, "-o", "@sheet.pdf"});
        EXPECT_EQ(result.code, 0) << result.err;
        std::vector<std::string> printed;
        const std::vector<std::string> pages = pdfPages(dir.path("sheet.pdf"), 300);
        for (const std::string& page : pages) {
            for (const std::string& data : dataOf(barcodesIn(page)))
                printed.push_back(data);
        }
        EXPECT_EQ(printed, linesOf(lines.out));
        const std::string text = pdfText(dir.path("sheet.pdf"));
        for (const char* words : {"Reader settings\n", "9900GS1DFT;PRECA2;SUFCA2;KBDDFT;DBGDFT\n",
                 "\u2022 GS1AIENA3: AIs as XML elements\n", "\u2022 the suffix of GS1 data: \"<CR><LF>\"\n"})
            EXPECT_THAT(text, HasSubstr(words));
        for (size_t page = 1; page <= pages.size(); ++page)
            EXPECT_THAT(text,
                HasSubstr("page " + std::to_string(page) + " of " + std::to_string(pages.size()) + "\n"));
    }
}

// Each PDF page has the title and its number; the first the date, the count and how to
// scan; what no barcode gives comes last.
TEST_F(SheetTest, SheetPdfNamesItsPagesAndWhatItLeavesOut)
{
    makeOddFile();
    setenv("SOURCE_DATE_EPOCH", "1718064000", 1);
    const ToolRun result = run({"sheet", "--settings", "@odd.xml", "--title", "Dock scanners", "--symbology",
        "code128", "--separator", "01=:", "--separator", "17==", "--separator", "21=-", "--separator", "10=/",
        "--trailer", "10=]", "--fnc1", "<GS>", "-o", "@sheet.pdf"});
    unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(result.code, 0) << result.err;
    const std::string text = pdfText(dir.path("sheet.pdf"));
    std::vector<std::string> pages;
    for (size_t start = 0, end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
        pages.push_back(text.substr(start, end - start));
    ASSERT_EQ(pages.size(), 2u) << text;
    EXPECT_THAT(pages[0], HasSubstr("2024-06-11 \u00b7 10 barcodes in Code 128\nScan the barcodes in order"));
    EXPECT_THAT(pages[1], Not(HasSubstr("Scan the barcodes")));
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_THAT(pages[i], testing::StartsWith("Dock scanners\n"));
        EXPECT_THAT(pages[i], HasSubstr("page " + std::to_string(i + 1) + " of 2\n"));
    }
    EXPECT_THAT(pages[1],
        HasSubstr(
            "Not on this sheet\nOnly a settings file holds these; the reader keeps their defaults.\n\u2022 "
            "KBDALT: its value 7 is outside 0 to 2"));
}

TEST_F(SheetTest, SheetPageShowsEachLineAndWhatItSets)
{
    makeReaderFile();
    setenv("SOURCE_DATE_EPOCH", "1718064000", 1);
    const ToolRun result
        = run({"sheet", "--settings", "@reader.xml", "--title", "Dock <3> scanners", "-o", "@sheet.html"});
    unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.code, 0);
    const std::string page = readBytes(dir.path("sheet.html"));
    EXPECT_THAT(page, testing::StartsWith("<!DOCTYPE html>\n"));
    EXPECT_THAT(page, HasSubstr("<title>Dock &lt;3&gt; scanners</title>"));
    EXPECT_THAT(page, HasSubstr("2024-06-11 &middot; 4 barcodes in QR Code"));
    EXPECT_THAT(page, HasSubstr("Number 1 restores every default (GS1DFT;PRECA2;SUFCA2;KBDDFT;DBGDFT)"));
    for (const char* words : {"<code class=\"line\">9900GS1DFT;PRECA2;SUFCA2;KBDDFT;DBGDFT</code>",
             "<code class=\"line\">9900GS1AIENA3</code><ul><li>GS1AIENA3: AIs as XML elements</li>",
             "<code class=\"line\">9900PREBK2;K475331K;MNUSAV;K02K;MNUSAV</code><ul><li>the prefix of GS1 "
             "data: "
             "&quot;&lt;STX&gt;&quot;</li>",
             "<li>the suffix of GS1 data: &quot;&lt;CR&gt;&lt;LF&gt;&quot;</li>", "@media print", "@page"})
        EXPECT_THAT(page, HasSubstr(words));
    // Self-contained: nothing to fetch, nothing to run.
    for (const char* outside : {"<script", "src=", "href=", "url(", "@import"})
        EXPECT_THAT(page, Not(HasSubstr(outside)));
    size_t symbols = 0;
    for (size_t at = page.find("<svg "); at != std::string::npos; at = page.find("<svg ", at + 1))
        ++symbols;
    EXPECT_EQ(symbols, 4u);
    EXPECT_THAT(page, Not(HasSubstr("Not on this sheet")));
}

TEST_F(SheetTest, BarcodeWritesTheSymbolOfALineTheLibraryTakes)
{
    ToolRun result = run({"barcode", "--symbology", "datamatrix", "-o", "@alt.png", "KBDALT1;DBGWRNSAME1"});
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.code, 0);
    const std::vector<Tool::DecodedBarcode> found = barcodesIn(dir.path("alt.png"));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].bytes, "9900KBDALT1;DBGWRNSAME1");
    EXPECT_EQ(found[0].format, "DataMatrix");
    EXPECT_TRUE(found[0].readerInit);

    result = run({"barcode", "-o", "@alt.svg", "KBDALT1"});
    EXPECT_EQ(result.code, 0);
    EXPECT_THAT(readBytes(dir.path("alt.svg")), HasSubstr("<title>9900KBDALT1</title>"));
    result = run({"barcode", "--symbology", "pdf417", "-o", "@alt.pdf", "KBDALT1"});
    EXPECT_EQ(result.code, 0);
    const std::vector<std::string> pages = pdfPages(dir.path("alt.pdf"), 300);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(dataOf(barcodesIn(pages[0])), std::vector<std::string>{"9900KBDALT1"});

    // A line the library refuses gets its reason, and no file; one it takes with a
    // word gets the warning.
    result = run({"barcode", "-o", "@bad.png", "KBDALT1;GS1AIENA4"});
    EXPECT_EQ(result.err,
        "zalmenu: 'GS1AIENA4' at column 9: a value above its maximum (GS1AIENA takes 0 to 3); no barcode "
        "written\n");
    EXPECT_EQ(result.code, 1);
    result = run({"barcode", "-o", "@waits.png", "GS1FNCBK2"});
    EXPECT_THAT(result.err, testing::StartsWith("zalmenu: warning: the line ends while GS1FNCBK2 waits"));
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(dataOf(barcodesIn(dir.path("waits.png"))), std::vector<std::string>{"9900GS1FNCBK2"});
    EXPECT_FALSE(std::filesystem::exists(dir.path("bad.png")));
}

// The text options and LINE make one line, in the order given, whose barcode sets what
// exec sets with the same options.
TEST_F(SheetTest, BarcodeTakesTheTextOptions)
{
    const struct {
        std::vector<std::string> options;
        const char* data;
    } cases[] = {
        /* 0*/ {{"--prefix", "GS1=<CR>"}, "9900PREBK2;K475331K;MNUSAV;K0DK;MNUSAV"},
        /* 1*/
        {{"KBDALT1", "--suffix", "GS1,QRC=<CR><LF>"},
            "9900KBDALT1;SUFBK2;K4753312C515243K;MNUSAV;K0D0AK;MNUSAV"},
        /* 2*/
        {{"--fnc1", "|", "GS1FNCENA2", "--order", "01,10"},
            "9900GS1FNCBK2;K7CK;MNUSAV;GS1FNCENA2;GS1ORDBK2;K30312C3130K;MNUSAV"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        std::vector<std::string> arguments = {"barcode", "-o", "@text.png"};
        arguments.insert(arguments.end(), cases[i].options.begin(), cases[i].options.end());
        const ToolRun result = run(arguments);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.code, 0);
        const std::vector<std::string> found = dataOf(barcodesIn(dir.path("text.png")));
        EXPECT_EQ(found, std::vector<std::string>{cases[i].data});

        std::remove(dir.path("exec.xml").c_str());
        std::vector<std::string> exec = {"exec", "--settings", "@exec.xml", "--save"};
        exec.insert(exec.end(), cases[i].options.begin(), cases[i].options.end());
        ASSERT_EQ(run(exec).code, 0);
        EXPECT_EQ(fileFromLines(found), readBytes(dir.path("exec.xml")));
    }
}

// Bad input: one line on standard error, exit code 2, and no file written or left
// half-written; a file that was there stays as it was.
TEST_F(SheetTest, BadInputLeavesNoFile)
{
    makeReaderFile();
    writeBytes(dir.path("plain.txt"), "not a directory");
    writeBytes(dir.path("kept.png"), "the old file");
    std::filesystem::create_directory(dir.path("folder.png"));
    ASSERT_EQ(mkfifo(dir.path("pipe.png").c_str(), 0600), 0);
    const std::string longHeader = "--header=01=" + std::string(24, '[');
    struct BadCase {
        std::vector<std::string> arguments;
        std::string err; // "@" stands for the directory
    };
    const BadCase cases[] = {
        /* 0*/ {{"sheet", "--symbology", "aztec", "-o", "@sheet.html"},
            "zalmenu: --symbology 'aztec': not a symbology the tool prints (qr, datamatrix, pdf417, "
            "code128)"},
        /* 1*/
        {{"barcode", "--symbology", "QR", "-o", "@one.png", "KBDALT1"},
            "zalmenu: --symbology 'QR': not a symbology the tool prints (qr, datamatrix, pdf417, code128)"},
        /* 2*/
        {{"lines", "--symbology", "ean13"},
            "zalmenu: --symbology 'ean13': not a symbology the tool prints (qr, datamatrix, pdf417, "
            "code128)"},
        /* 3*/
        {{"sheet", "-o", "@missing/sheet.html"},
            "zalmenu: cannot write '@missing/sheet.html': No such file or directory"},
        /* 4*/
        {{"sheet", "-o", "@plain.txt/sheet.png"},
            "zalmenu: cannot write '@plain.txt/sheet.png': Not a directory"},
        /* 5*/
        {{"barcode", "-o", "@folder.png", "KBDALT1"},
            "zalmenu: cannot write '@folder.png': it is a directory"},
        /* 6*/
        {{"sheet", "-o", "@pipe.png"}, "zalmenu: cannot write '@pipe.png': it is not a regular file"},
        /* 7*/
        {{"barcode", "-o", "@pipe.png", "KBDALT1"},
            "zalmenu: cannot write '@pipe.png': it is not a regular file"},
        /* 8*/
        {{"sheet", "-o", "@sheet.jpg"},
            "zalmenu: -o '@sheet.jpg': the file's name must end in .html, .svg, .png or .pdf"},
        /* 9*/
        {{"barcode", "-o", "@one.html", "KBDALT1"},
            "zalmenu: -o '@one.html': the file's name must end in .svg, .png or .pdf"},
        /*10*/
        {{"sheet", "--settings", "@reader.xml", "--symbology", "code128", longHeader, "-o", "@kept.png"},
            "zalmenu: line 3 (the header of AI 01: \"[[[[[[[[[[[[[[[[[[[[[[[[\") does not fit in one Code "
            "128 "
            "symbol: Error 341: Input too long (60 symbol character maximum); a text command and its byte "
            "entries stay in one symbol, so print it in another symbology (--symbology qr, datamatrix, "
            "pdf417)"},
        /*11*/
        {{"lines", "--symbology", "code128", longHeader},
            "zalmenu: line 2 (the header of AI 01: \"[[[[[[[[[[[[[[[[[[[[[[[[\") does not fit in one Code "
            "128 "
            "symbol: Error 341: Input too long (60 symbol character maximum); a text command and its byte "
            "entries stay in one symbol, so print it in another symbology (--symbology qr, datamatrix, "
            "pdf417)"},
        /*12*/
        {{"barcode", "--symbology", "code128", "-o", "@kept.png",
             "GS1AIHDRBK2;K3031K;MNUSAV;K5B5B5B5B5B5B5B5B5B5B5B5B5B5B5B5BK;MNUSAV"},
            "zalmenu: the line does not fit in one Code 128 symbol: Error 341: Input too long (60 symbol "
            "character maximum); no barcode written"},
        /*13*/
        {{"barcode", "--symbology", "code128", "-o", "@kept.png", "KBDALT1", "--header", "01=[[[[[[[[[["},
            "zalmenu: the line does not fit in one Code 128 symbol: Error 341: Input too long (60 symbol "
            "character maximum); no barcode written"},
        /*14*/
        {{"barcode", "-o", "@one.png"},
            "zalmenu: nothing to put in the barcode: give a LINE or a text option"},
        /*15*/
        {{"sheet", "--settings", "@absent.xml", "-o", "@sheet.html"},
            "zalmenu: cannot read '@absent.xml': No such file or directory"},
        /*16*/
        {{"sheet", "--settings", "@folder.png", "-o", "@sheet.html"},
            "zalmenu: cannot read '@folder.png': it is a directory"},
        /*17*/
        {{"lines", "--settings", "@plain.txt"},
            "zalmenu: '@plain.txt' is not a complete settings file: a line of the GS1 menu (<GS1 "
            "cm=\"ENA\">..., "
            "or the FNCBK2, ORDBK2, AIHDRBK2, AISPRBK2 or AITRLBK2 line) is missing or unreadable"},
    };
    const std::vector<std::string> before = dir.entries();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        const ToolRun result = run(cases[i].arguments);
        std::string err = cases[i].err;
        for (size_t at = err.find('@'); at != std::string::npos; at = err.find('@', at))
            err.replace(at, 1, dir.path(""));
        EXPECT_EQ(result.err, err + "\n");
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.code, 2);
        std::vector<std::string> now = dir.entries();
        std::sort(now.begin(), now.end());
        std::vector<std::string> expected = before;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(now, expected);
    }
    EXPECT_EQ(readBytes(dir.path("kept.png")), "the old file");
    EXPECT_TRUE(std::filesystem::is_fifo(dir.path("pipe.png")));
}

// A file the user may not write is not replaced through a directory the user may
// write: the write fails as writing it in place would, and the file stays.
TEST_F(SheetTest, AFileTheUserMayNotWriteStays)
{
    constexpr int kNobody = 65534;
    namespace fs = std::filesystem;
    fs::create_directory(dir.path("open"));
    const std::string target = dir.path("open/kept.png");
    writeBytes(target, "the old file");
    fs::permissions(target, fs::perms::owner_read | fs::perms::others_read);
    fs::permissions(dir.path("open"), fs::perms::all);
    fs::permissions(dir.path(""), fs::perms::others_exec, fs::perm_options::add);
    ToolStreams streams;
    streams.userId = kNobody;
    const ToolRun result = run({"barcode", "-o", target, "KBDALT1"}, streams);
    EXPECT_EQ(result.err, "zalmenu: cannot write '" + target + "': Permission denied\n");
    EXPECT_EQ(result.code, 2);
    EXPECT_EQ(readBytes(target), "the old file");
    EXPECT_EQ(TempDir::entriesOf(dir.path("open")), std::vector<std::string>{"kept.png"});
}

// A target that is a symbolic link stays one: the file at its end is replaced, in its
// own directory, and a link to nothing gets the file it names.
TEST_F(SheetTest, ALinkStaysALinkToTheNewFile)
{
    namespace fs = std::filesystem;
    fs::create_directory(dir.path("sheets"));
    writeBytes(dir.path("sheets/kept.png"), "the old file");
    fs::create_symlink("sheets/kept.png", dir.path("current.png"));
    fs::create_symlink("sheets/new.svg", dir.path("next.svg"));

    ToolRun result = run({"barcode", "-o", "@current.png", "KBDALT1"});
    EXPECT_EQ(result.code, 0) << result.err;
    result = run({"barcode", "-o", "@next.svg", "KBDALT2"});
    EXPECT_EQ(result.code, 0) << result.err;

    EXPECT_TRUE(fs::is_symlink(dir.path("current.png")));
    EXPECT_TRUE(fs::is_symlink(dir.path("next.svg")));
    EXPECT_EQ(dataOf(barcodesIn(dir.path("sheets/kept.png"))), std::vector<std::string>{"9900KBDALT1"});
    EXPECT_THAT(readBytes(dir.path("sheets/new.svg")), HasSubstr("<title>9900KBDALT2</title>"));
    std::vector<std::string> left = TempDir::entriesOf(dir.path("sheets"));
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"kept.png", "new.svg"}));
}

} // namespace
} // namespace Zalvoria::Testing
