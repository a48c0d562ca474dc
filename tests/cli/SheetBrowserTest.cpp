#include "ScannedBarcodes.h"
#include "SettingsLines.h"
#include "ToolFixture.h"

#include "CommandWords.h"

#include "support/RunQuietly.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace Zalvoria::Testing {
namespace {

// Debian's chromium, where it is installed.
std::string chromiumPath()
{
    for (const char* path : {"/usr/bin/chromium", "/usr/bin/chromium-browser"}) {
        if (access(path, X_OK) == 0)
            return path;
    }
    return {};
}

// The page opens in a browser as a person opens it, and every barcode on the screen is
// read back, in order: executed, the lines give the settings file the sheet was made of.
TEST_F(ToolTest, SheetPageInABrowserReadsBackAsTheSettings)
{
    const std::string browser = chromiumPath();
    if (browser.empty())
        GTEST_SKIP() << "chromium is not installed (Debian's chromium package): the page is not checked in a "
                        "browser";
    ASSERT_EQ(run({"exec", "--settings", "@reader.xml", "--save", "--prefix", "GS1=<STX>", "--suffix",
                      "ALL=<CR><LF>", "--header", "01,10=[", "--trailer", "10=]", "--order", "01,10,17",
                      "GS1AIENA3;GS1FNCENA2;KBDALT1"})
                  .code,
        0);
    const std::string expected = readBytes(dir.path("reader.xml"));
    for (const char* symbology : {"qr", "datamatrix", "pdf417", "code128"}) {
        SCOPED_TRACE(symbology);
        const ToolRun lines
            = run({"lines", "--settings", "@reader.xml", "--symbology", symbology, "--prefix-9900"});
        ASSERT_EQ(lines.code, 0);
        ASSERT_EQ(
            run({"sheet", "--settings", "@reader.xml", "--symbology", symbology, "-o", "@sheet.html"}).code,
            0);

        TempDir profile;
        const std::string shot = dir.path(std::string("screen-") + symbology + ".png");
        const size_t count = linesOf(lines.out).size();
        std::vector<std::string> command = {browser, "--headless", "--disable-gpu", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--user-data-dir=" + profile.root().string(), "--screenshot=" + shot,
            "--window-size=1280," + std::to_string(400 + 260 * count), "file://" + dir.path("sheet.html")};
        // Chromium's sandbox does not run as root.
        if (geteuid() == 0)
            command.insert(command.begin() + 1, "--no-sandbox");
        ASSERT_EQ(runQuietly(command, std::chrono::seconds(120)), 0);

        const std::vector<Tool::DecodedBarcode> found = barcodesIn(shot);
        EXPECT_EQ(dataOf(found), linesOf(lines.out));
        ToolRun rebuilt = run({"defaults", "-o", "@rebuilt.xml"});
        std::vector<std::string> execute = {"exec", "--settings", "@rebuilt.xml", "--save"};
        for (const Tool::DecodedBarcode& barcode : found)
            execute.push_back(barcode.bytes.substr(std::strlen(kMenuCodeLeadIn)));
        rebuilt = run(execute);
        EXPECT_EQ(rebuilt.code, 0) << rebuilt.err;
        EXPECT_EQ(readBytes(dir.path("rebuilt.xml")), expected);
    }
}

} // namespace
} // namespace Zalvoria::Testing
