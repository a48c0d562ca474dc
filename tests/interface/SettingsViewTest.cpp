#include "interface/Engine.h"
#include "support/CapturingTrace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Zalvoria {
namespace {

// The command the view lists under that full name ("GS1AIENA"), or one with no name.
CommandInfo commandNamed(const SettingsView& view, const std::string& name)
{
    for (int32_t menu = 0; menu < view.menuCount(); ++menu) {
        for (int32_t index = 0; index < view.commandCount(menu); ++index) {
            const CommandInfo info = view.command(menu, index);
            if (std::string(info.prefix) + info.name == name)
                return info;
        }
    }
    return CommandInfo{"", "", false, 0, 0, 0, -1, {}, nullptr, nullptr};
}

class SettingsViewTest : public testing::Test {
protected:
    Testing::CapturingTrace trace;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(trace);
};

// Each command with what it takes, its default and its value as the line left it, and
// for a text command the byte sequences it waits for, in order.
TEST_F(SettingsViewTest, ListsEachCommandWithWhatItTakes)
{
    ASSERT_EQ(engine->execute("KBDALT2"), kSuccess);
    const SettingsView view = engine->settings();
    const CommandInfo alt = commandNamed(view, "KBDALT");
    EXPECT_TRUE(alt.isValue);
    EXPECT_EQ(alt.defaultValue, 0);
    EXPECT_EQ(alt.value, 2);
    EXPECT_EQ(commandNamed(view, "GS1AIENA").maximum, 3);

    const struct {
        const char* name;
        int32_t count;
        SequenceKind first;
        SequenceKind second;
    } texts[] = {
        {"PREBK2", 2, SequenceKind::SymbologyList, SequenceKind::Text},
        {"GS1AITRLCL2", 1, SequenceKind::AiList, SequenceKind::Text},
        {"GS1FNCBK2", 1, SequenceKind::Text, SequenceKind::Text},
        {"GS1ORDBK2", 1, SequenceKind::OrderList, SequenceKind::Text},
        {"GS1ORDCL2", 0, SequenceKind::Text, SequenceKind::Text},
        {"PRECA2", 0, SequenceKind::Text, SequenceKind::Text},
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.name);
        const CommandInfo info = commandNamed(view, text.name);
        EXPECT_FALSE(info.isValue);
        ASSERT_EQ(info.sequenceCount, text.count);
        if (text.count > 0) {
            EXPECT_EQ(info.sequences[0], text.first);
        }
        if (text.count > 1) {
            EXPECT_EQ(info.sequences[1], text.second);
        }
    }
}

// The view reads the library at each call: texts, the order list and affixes as lines
// left them, an AI by its value, a symbology by its name.
TEST_F(SettingsViewTest, ReadsTheTextsListsAndAffixesAsTheyStand)
{
    const SettingsView view = engine->settings();
    EXPECT_EQ(view.orderCount(), 0);
    ASSERT_EQ(engine->execute("GS1ORDBK2;K31302C3031K;MNUSAV;GS1FNCBK2;K5E5EK;MNUSAV;PREBK2;K515243K;MNUSAV;"
                              "KFF41494DK;MNUSAV"),
        kSuccess);
    ASSERT_EQ(view.orderCount(), 2);
    EXPECT_EQ(view.orderAt(0), 10);
    EXPECT_EQ(view.orderAt(1), 1);
    EXPECT_EQ(std::string(view.fnc1Text().bytes, static_cast<size_t>(view.fnc1Text().length)), "^^");

    const int32_t gtin = view.aiPosition(1);
    ASSERT_GE(gtin, 0);
    EXPECT_STREQ(view.ai(gtin).digits, "01");
    EXPECT_FALSE(view.ai(gtin).variableLength);
    EXPECT_EQ(view.ai(gtin).fieldLength, 14);
    EXPECT_EQ(view.aiPosition(5), -1);

    const int32_t qr = SettingsView::symbologyCode("QRC", 3);
    ASSERT_NE(qr, -1);
    EXPECT_STREQ(SettingsView::symbologyName(qr), "QRC");
    EXPECT_EQ(SettingsView::symbologyCode("QR", 2), -1);
    bool found = false;
    for (int32_t i = 0; i < view.affixCount(); ++i) {
        if (view.affixCode(i) == qr) {
            found = true;
            EXPECT_TRUE(SettingsView::isAimMarker(view.affix(AffixKind::Prefix, i)));
        }
    }
    EXPECT_TRUE(found);
}

} // namespace
} // namespace Zalvoria
