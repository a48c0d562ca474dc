#include "interface/Library.h"
#include "interface/Result.h"
#include "support/ByteEntry.h"
#include "support/CapturingTrace.h"
#include "support/DefaultSettings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Zalvoria::Menu {
namespace {

using Testing::entry;

// The default lines, by part.
const std::vector<std::string>& kDefaults = Testing::gs1DefaultLineList();
const std::string& kValuesLine = kDefaults[0];
const std::string& kHeaderLine = kDefaults[3];

class Gs1SettingsTextTest : public testing::Test {
protected:
    int32_t run(const std::string& line) { return library->executeCommand(line.c_str()); }
    Gs1Menu& menu() { return library->menus().gs1Menu(); }
    Gs1::Gs1FormatSettings& settings() { return library->gs1Settings(); }

    // The menu's six lines, one string each; empty when saving fails.
    std::vector<std::string> saved(int32_t capacity = Gs1MultiMenu::kLineCapacity)
    {
        std::vector<char> buffer(static_cast<size_t>(capacity));
        if (menu().saveLine(buffer.data(), capacity) != kSuccess)
            return {};
        std::vector<std::string> lines(1);
        for (const char* p = buffer.data(); *p != '\0'; ++p) {
            if (*p == '\n')
                lines.emplace_back();
            else
                lines.back() += *p;
        }
        return lines;
    }

    // Offers the lines to a fresh load of the menu; kSuccess once it has all it needs.
    int32_t load(const std::vector<std::string>& lines)
    {
        menu().beginLoad();
        for (const std::string& line : lines) {
            if (menu().loadLine(line.c_str(), 2000) == kSuccess)
                return kSuccess;
        }
        return kFailure;
    }

    std::vector<std::string> defaultsWith(int index, const std::string& line)
    {
        std::vector<std::string> lines = kDefaults;
        lines[static_cast<size_t>(index)] = line;
        return lines;
    }

    std::string ownText(Gs1::TextKind kind, const char* ai)
    {
        const auto value = static_cast<int32_t>(std::stoi(ai));
        for (int32_t n = 0;; ++n) {
            int32_t found = 0;
            char text[32];
            const int32_t length = settings().aiTextAt(kind, &found, text, sizeof text, n);
            if (length < 0)
                return "<none>";
            if (found == value)
                return std::string(text, static_cast<size_t>(length));
        }
    }

    Testing::CapturingTrace trace;
    std::unique_ptr<Library> library = std::make_unique<Library>(trace);
};

TEST_F(Gs1SettingsTextTest, SavesTheDefaultsAsSixLines)
{
    EXPECT_EQ(saved(), kDefaults);
}

TEST_F(Gs1SettingsTextTest, WritesTextsAsHexadecimalEntries)
{
    ASSERT_EQ(run("GS1ORDBK2;" + entry("00,01,3103") + ";GS1FNCBK2;" + entry(std::string("|\0|", 3))
                  + ";GS1AIHDRBK2;" + entry("01") + ";" + entry("(") + ";GS1AIHDRBK2;" + entry("10") + ";"
                  + entry("*") + ";GS1AITRLBK2;" + entry("ALL") + ";" + entry("]")),
        kSuccess);
    const std::vector<std::string> lines = saved();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "<GS1 cm=\"FNCBK2\">7C007C</GS1>");
    EXPECT_EQ(lines[2], "<GS1 cm=\"ORDBK2\">302C312C333130</GS1>"); // "0,1,310"
    // The registry lists AI 10 before AI 01.
    EXPECT_EQ(lines[3], "<GS1 cm=\"AIHDRBK2\"><KK cm=\"10\">2A</KK><KK cm=\"1\">28</KK></GS1>");
    EXPECT_EQ(lines[5], "<GS1 cm=\"AITRLBK2\"><KK cm=\"ALL\">5D</KK></GS1>");

    // A common text stands for the AIs' own, so only it is saved.
    ASSERT_EQ(run("GS1AIHDRBK2;" + entry("ALL") + ";" + entry("[")), kSuccess);
    EXPECT_EQ(saved()[3], "<GS1 cm=\"AIHDRBK2\"><KK cm=\"ALL\">5B</KK></GS1>");
}

TEST_F(Gs1SettingsTextTest, LoadsEveryPartBackInAnyOrderAmongOtherLines)
{
    ASSERT_EQ(run("GS1AIENA3;GS1ORDBK2;" + entry("10,1") + ";GS1FNCBK2;" + entry("~") + ";GS1AISPRBK2;"
                  + entry("10,21") + ";" + entry(":")),
        kSuccess);
    const std::vector<std::string> lines = saved();
    ASSERT_EQ(run("GS1DFT"), kSuccess);
    ASSERT_EQ(
        load({"<KBD cm=\"ALT\">0</KBD>", lines[5], lines[2], "junk", lines[4], lines[0], lines[3], lines[1]}),
        kSuccess);
    EXPECT_EQ(saved(), lines);
    EXPECT_EQ(settings().mOrderCount, 2);
    EXPECT_EQ(settings().mOrderList[0], 10);
    EXPECT_EQ(ownText(Gs1::TextKind::Separator, "21"), ":");
}

TEST_F(Gs1SettingsTextTest, ASectionReplacesEveryTextOfItsKind)
{
    ASSERT_EQ(run("GS1AIHDRBK2;" + entry("10") + ";" + entry("*") + ";GS1AITRLBK2;" + entry("21") + ";"
                  + entry(">")),
        kSuccess);
    ASSERT_EQ(load(defaultsWith(3, "<GS1 cm=\"AIHDRBK2\"><KK cm=\"ALL\">5B</KK><KK cm=\"17\">2A</KK></GS1>")),
        kSuccess);
    char common[32];
    EXPECT_EQ(settings().commonText(Gs1::TextKind::Header, common, sizeof common), 1);
    EXPECT_STREQ(common, "[");
    EXPECT_EQ(ownText(Gs1::TextKind::Header, "10"), "<none>");
    EXPECT_EQ(ownText(Gs1::TextKind::Header, "17"), "<none>"); // after ALL nothing is read
    EXPECT_EQ(ownText(Gs1::TextKind::Trailer, "21"), "<none>"); // the defaults' trailer section is empty

    // Per-AI entries empty the common text too; a section without entries empties all.
    ASSERT_EQ(load(defaultsWith(3, "<GS1 cm=\"AIHDRBK2\"><KK cm=\"17\">2A</KK></GS1>")), kSuccess);
    EXPECT_EQ(settings().commonText(Gs1::TextKind::Header, common, sizeof common), 0);
    EXPECT_EQ(ownText(Gs1::TextKind::Header, "17"), "*");
    ASSERT_EQ(load(defaultsWith(3, kHeaderLine)), kSuccess);
    EXPECT_EQ(ownText(Gs1::TextKind::Header, "17"), "<none>");
}

TEST_F(Gs1SettingsTextTest, ALoadedOrderListLeavesTheListOfAWaitingTextCommand)
{
    // The header command has taken its list "01" and waits for its text when a file
    // with the order list "17,10" is loaded.
    ASSERT_EQ(run("GS1AIHDRBK2;" + entry("01")), kSuccess);
    ASSERT_EQ(load(defaultsWith(2, "<GS1 cm=\"ORDBK2\">31372C3130</GS1>")), kSuccess);
    EXPECT_EQ(settings().mOrderCount, 2);
    ASSERT_EQ(run(entry("[")), kSuccess);
    EXPECT_EQ(ownText(Gs1::TextKind::Header, "01"), "[");
    EXPECT_EQ(ownText(Gs1::TextKind::Header, "17"), "<none>");
    EXPECT_EQ(ownText(Gs1::TextKind::Header, "10"), "<none>");
}

TEST_F(Gs1SettingsTextTest, APartialLoadKeepsTheTextsOfAMissingSection)
{
    ASSERT_EQ(run("GS1AITRLBK2;" + entry("21") + ";" + entry(">")), kSuccess);
    std::vector<std::string> lines = kDefaults;
    lines.pop_back(); // no trailer section
    EXPECT_EQ(load(lines), kFailure);
    EXPECT_EQ(ownText(Gs1::TextKind::Trailer, "21"), ">");
}

TEST_F(Gs1SettingsTextTest, RefusesPartsThatDoNotHoldWhatTheyName)
{
    const std::string longContent = "<GS1 cm=\"FNCBK2\">" + std::string(102, '4') + "</GS1>";
    const std::string longOrder = "<GS1 cm=\"ORDBK2\">" + std::string(102, '3') + "</GS1>";
    struct Case {
        int index;
        std::string line;
    } cases[] = {
        /* 0*/ {1, longContent},
        /* 1*/ {2, longOrder},
        /* 2*/ {2, "<GS1 cm=\"ORDBK2\">414C4C</GS1>"}, // ALL is no order
        /* 3*/ {3, "<GS1 cm=\"AIHDRBK2\"><KK cm=\"55\">2A</KK></GS1>"}, // no AI 55
        /* 4*/ {3, "<GS1 cm=\"AIHDRBK2\"><KK cm=\"10000\">2A</KK></GS1>"}, // a key of five characters
        /* 5*/ {0, std::string(kValuesLine).substr(0, 100)}, // values missing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(load(defaultsWith(c.index, c.line)), kFailure);
    }
}

TEST_F(Gs1SettingsTextTest, KeepsTheFirst30BytesOfALongerEntry)
{
    const std::string hex(80, '4'); // 40 bytes of 0x44
    ASSERT_EQ(load(defaultsWith(5, "<GS1 cm=\"AITRLBK2\"><KK cm=\"10\">" + hex + "</KK></GS1>")), kSuccess);
    EXPECT_EQ(ownText(Gs1::TextKind::Trailer, "10"), std::string(30, 'D'));
}

TEST_F(Gs1SettingsTextTest, TakesAnOrderListUpToItsLongestText)
{
    // 134 four-digit AIs, with their commas: the longest list there is.
    std::string list;
    for (int32_t i = 0; i < 134; ++i)
        list += (i > 0 ? "," : "") + std::to_string(7000 + i);
    std::string hex;
    for (unsigned char c : list)
        hex += "0123456789ABCDEF"[c >> 4], hex += "0123456789ABCDEF"[c & 0x0F];
    ASSERT_EQ(load(defaultsWith(2, "<GS1 cm=\"ORDBK2\">" + hex + "</GS1>")), kSuccess);
    EXPECT_EQ(settings().mOrderCount, 134);
    EXPECT_EQ(saved()[2], "<GS1 cm=\"ORDBK2\">" + hex + "</GS1>");
    // Content longer than that holds no list.
    EXPECT_EQ(load(defaultsWith(2, "<GS1 cm=\"ORDBK2\">" + hex + "2C37</GS1>")), kFailure);
}

} // namespace
} // namespace Zalvoria::Menu
