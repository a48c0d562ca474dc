#include "SettingsReport.h"

#include "interface/Library.h"
#include "support/CapturingTrace.h"

#include <gtest/gtest.h>

#include <memory>

namespace Zalvoria::Tool {
namespace {

class SettingsReportTest : public testing::Test {
protected:
    // The value shown for a key, or "missing".
    std::string valueOf(const std::string& key)
    {
        const SettingsReport report{SettingsView(*library)};
        for (const SettingRow& row : report.rows()) {
            if (row.key == key)
                return row.value;
        }
        return "missing";
    }

    Testing::CapturingTrace trace;
    std::unique_ptr<Library> library = std::make_unique<Library>(trace);
    Gs1::Gs1FormatSettings& settings = library->gs1Settings();
};

TEST_F(SettingsReportTest, ShowsTheOrderListByAiAndTextsQuotedAndReadable)
{
    EXPECT_EQ(valueOf("GS1ORDBK2"), "(none)");
    EXPECT_EQ(valueOf("GS1AIHDRBK2 ALL"), "(none)");
    EXPECT_EQ(valueOf("GS1AITRLBK2 10"), "missing");

    for (const char* ai : {"10", "01", "3103", "99"})
        settings.addOrderAi(ai, static_cast<int32_t>(std::char_traits<char>::length(ai)));
    settings.setFnc1Text("\x1d\0x", 3);
    settings.setCommonText(Gs1::TextKind::Header, " [", 2);
    settings.setAiText(Gs1::TextKind::Trailer, "10", 2, "]\r\n", 3);

    EXPECT_EQ(valueOf("GS1ORDBK2"), "10,01,310n,99");
    EXPECT_EQ(valueOf("GS1FNCBK2"), "\"<GS><NUL>x\"");
    EXPECT_EQ(valueOf("GS1AIHDRBK2 ALL"), "\" [\"");
    EXPECT_EQ(valueOf("GS1AITRLBK2 10"), "\"]<CR><LF>\"");
    EXPECT_EQ(valueOf("GS1AITRLBK2 01"), "missing");
}

TEST_F(SettingsReportTest, ListsTheChangesBetweenTwoReports)
{
    const SettingsReport before{SettingsView(*library)};
    ASSERT_EQ(library->executeCommand("KBDALT2"), kSuccess);
    settings.setAiText(Gs1::TextKind::Header, "01", 2, "<", 1);
    const SettingsReport changed{SettingsView(*library)};
    settings.clearAiText(Gs1::TextKind::Header, "01", 2);

    const std::string text
        = before.changes(changed) + changed.changes(SettingsReport(SettingsView(*library)));
    EXPECT_EQ(text,
        "KBDALT: 0 -> 2 (keyboard setting 2; no output depends on it)\n"
        "GS1AIHDRBK2 01: (none) -> \"<\" (the header of AI 01, Global Trade Item Number(GTIN))\n"
        "GS1AIHDRBK2 01: \"<\" -> (none)\n");
}

} // namespace
} // namespace Zalvoria::Tool
