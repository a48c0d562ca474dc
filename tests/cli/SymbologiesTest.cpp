#include "Symbologies.h"

#include "SettingsView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

namespace Zalvoria::Tool {
namespace {

// Each symbology has its names and AIM letter once, an affix name the affix menu takes,
// sheet facts for every one a sheet is printed in, and a format a decoder reads it as.
TEST(Symbologies, DeclareEachSymbologyOnceWithWhatTheToolAndThePageNeed)
{
    std::set<std::string> names;
    std::set<char> letters;
    for (const SymbologySpec* spec = symbologiesBegin(); spec != symbologiesEnd(); ++spec) {
        SCOPED_TRACE(spec->name);
        EXPECT_TRUE(names.insert(spec->name).second);
        EXPECT_TRUE(letters.insert(spec->aimLetter).second);
        EXPECT_EQ(&specOf(spec->symbology), spec);
        if (spec->affixName) {
            EXPECT_GE(SettingsView::symbologyCode(
                          spec->affixName, static_cast<int32_t>(std::strlen(spec->affixName))),
                0);
            EXPECT_STREQ(affixNameOf(std::string("]") + spec->aimLetter + "1"), spec->affixName);
        }
        const bool formatRead = std::any_of(formatsBegin(), formatsEnd(),
            [&](const DecodedFormat& format) { return format.read && format.symbology == spec->symbology; });
        EXPECT_TRUE(formatRead);
        Symbology read = Symbology::Code128;
        ASSERT_TRUE(readSymbologyByName(spec->name, read));
        EXPECT_EQ(read, spec->symbology);
    }
    for (const Symbology printed : kPrinted) {
        SCOPED_TRACE(symbologyName(printed));
        const SheetFacts* sheet = specOf(printed).sheet;
        ASSERT_NE(sheet, nullptr);
        EXPECT_GT(sheet->screenModule, 0);
        EXPECT_GT(sheet->quietZone, 0);
        Symbology named = Symbology::EanUpc;
        ASSERT_TRUE(symbologyByName(symbologyName(printed), named));
        EXPECT_EQ(named, printed);
    }
    Symbology none = Symbology::QrCode;
    EXPECT_FALSE(symbologyByName("ean", none));
    EXPECT_EQ(affixNameOf("]C0"), nullptr);
    EXPECT_EQ(affixNameOf("]"), nullptr);
    EXPECT_EQ(affixNameOf("Q1"), nullptr);
}

TEST(Symbologies, TitleTheFormatsAsAPersonReadsThem)
{
    EXPECT_STREQ(symbologyTitle(Symbology::QrCode), "QR Code");
    EXPECT_STREQ(symbologyTitle(Symbology::Code128), "Code 128");
    ASSERT_NE(formatNamed("Code128"), nullptr);
    EXPECT_STREQ(formatNamed("Code128")->gs1Title, "GS1-128");
    ASSERT_NE(formatNamed("Aztec"), nullptr);
    EXPECT_FALSE(formatNamed("Aztec")->read);
    EXPECT_EQ(formatNamed("Telepen"), nullptr);
}

} // namespace
} // namespace Zalvoria::Tool
