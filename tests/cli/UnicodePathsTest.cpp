// File names as people give them: Japanese and accented, in a folder named so too,
// and paths that begin with '/'. Every subcommand that reads or writes a file takes
// them, on Windows as on Linux.
#include "ScanFixture.h"
#include "ScannedBarcodes.h"

#include <filesystem>

namespace Zalvoria::Testing {
namespace {

class UnicodePathsTest : public ScanToolTest {
protected:
    void SetUp() override { std::filesystem::create_directory(dir.path(kFolder)); }

    // The file's path in the folder, as an argument with the test's "@".
    static std::string in(const std::string& name) { return "@" + std::string(kFolder) + "/" + name; }

    static constexpr char kFolder[] = "設定 Réglages";
};

TEST_F(UnicodePathsTest, EverySubcommandTakesNamesInAnyScript)
{
    const std::string settings = in("読み取り器-é.xml");
    ToolRun result = run({"exec", "--settings", settings, "--save", "GS1AIENA3;KBDALT1"});
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_NE(readBytes(dir.path(settings.substr(1))).find("<KBD cm=\"ALT\">1</KBD>"), std::string::npos);

    result = run({"show", "--settings", settings});
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_NE(result.out.find("KBDALT"), std::string::npos);

    // The sheet, scanned, gives the settings back.
    const std::string sheet = in("メニュー・シート.png");
    ASSERT_EQ(run({"sheet", "--settings", settings, "-o", sheet}).code, 0);
    ASSERT_EQ(run({"sheet", "--settings", settings, "-o", in("feuille-été.html")}).code, 0);
    EXPECT_TRUE(std::filesystem::exists(dir.path(std::string(kFolder) + "/feuille-été.html")));
    const std::string rebuilt = in("新しい.xml");
    result = run({"scan", "--settings", rebuilt, "--save", sheet});
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(readBytes(dir.path(rebuilt.substr(1))), readBytes(dir.path(settings.substr(1))));

    ASSERT_EQ(run({"barcode", "-o", in("出力.png"), "KBDALT2"}).code, 0);
    EXPECT_EQ(dataOf(barcodesIn(dir.path(std::string(kFolder) + "/出力.png"))),
        std::vector<std::string>{"9900KBDALT2"});

    labelImage(std::string(kFolder) + "/ラベル.png", {BARCODE_QRCODE, false, "label"});
    result = run({"scan", "--quiet", in("ラベル.png")});
    EXPECT_EQ(result.out, "label\n");
    EXPECT_EQ(result.code, 0);
}

// A word that begins with '/' is an argument: a path, or a line to execute.
TEST_F(UnicodePathsTest, AWordThatBeginsWithASlashIsAnArgument)
{
    const std::string label = labelImage("slash.png", {BARCODE_QRCODE, false, "slash"});
    ASSERT_EQ(dir.path("slash.png").front(), '/');
    ToolRun result = run({"scan", "--quiet", label});
    EXPECT_EQ(result.out, "slash\n");
    EXPECT_EQ(result.code, 0);

    result = run({"exec", "/KBDALT1"});
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.err.find("'/KBDALT1'"), std::string::npos) << result.err;
}

} // namespace
} // namespace Zalvoria::Testing
