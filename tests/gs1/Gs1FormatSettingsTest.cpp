#include "gs1/Gs1FormatSettings.h"
#include "gs1/AiRegistry.h"
#include "interface/Result.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace Zalvoria::Gs1 {
namespace {

class Gs1FormatSettingsTest : public testing::Test {
protected:
    const UserText& ownText(int32_t aiValue, TextKind kind)
    {
        return settings.ownText(AiRegistry::positionOf(aiValue), kind);
    }

    std::unique_ptr<Gs1FormatSettings> owned = std::make_unique<Gs1FormatSettings>();
    Gs1FormatSettings& settings = *owned;
};

TEST_F(Gs1FormatSettingsTest, StartsWithPlainGs1Output)
{
    EXPECT_TRUE(settings.mEnabled);
    EXPECT_EQ(settings.aiFormat().mStyle, AiStyle::Digits);
    for (TextKind kind : {TextKind::Header, TextKind::Separator, TextKind::Trailer})
        EXPECT_TRUE(settings.aiFormat().commonText(kind).isEmpty());
    EXPECT_EQ(settings.mFnc1.mMode, Fnc1Mode::Gs);
    EXPECT_TRUE(settings.mFnc1.mText.isEmpty());
    EXPECT_TRUE(settings.mHeaderOnFirst);
    EXPECT_TRUE(settings.mTrailerOnLast);
    EXPECT_EQ(settings.mGtinMode, GtinMode::Off);
    EXPECT_EQ(settings.mUrlMode, UrlMode::Off);
    EXPECT_FALSE(settings.mGtinCheckDigit);
    EXPECT_EQ(settings.mOrderCount, 0);
    EXPECT_FALSE(settings.mOrderOnly);
    EXPECT_TRUE(settings.fullDate());
    EXPECT_FALSE(settings.decimalPoint());
}

TEST_F(Gs1FormatSettingsTest, RestoresTheFormatDefaultsAndLeavesTheModes)
{
    settings.addOrderAi("10", 2);
    settings.mOrderOnly = true;
    settings.setStyle(AiStyle::XmlElement);
    settings.setCommonText(TextKind::Header, "H", 1);
    settings.setCommonText(TextKind::Separator, "S", 1);
    settings.setCommonText(TextKind::Trailer, "T", 1);
    settings.setAiText(TextKind::Header, "01", 2, "h", 1);
    settings.setAiText(TextKind::Separator, "8200", 4, "s", 1);
    settings.setAiText(TextKind::Trailer, "3103", 4, "t", 1);
    settings.mHeaderOnFirst = false;
    settings.mTrailerOnLast = false;
    settings.mFnc1.mMode = Fnc1Mode::Text;
    settings.setFnc1Text("<F>", 3);
    settings.setFullDate(false);
    settings.setDecimalPoint(true);
    settings.mEnabled = false;
    settings.mGtinMode = GtinMode::Gtin13;
    settings.mUrlMode = UrlMode::BeforeGtin;
    settings.mGtinCheckDigit = true;

    settings.restoreFormatDefaults();

    EXPECT_EQ(settings.mOrderCount, 0);
    EXPECT_FALSE(settings.mOrderOnly);
    EXPECT_EQ(settings.aiFormat().mStyle, AiStyle::Digits);
    for (TextKind kind : {TextKind::Header, TextKind::Separator, TextKind::Trailer}) {
        EXPECT_TRUE(settings.aiFormat().commonText(kind).isEmpty());
        int32_t aiValue = kNone;
        EXPECT_EQ(settings.aiTextAt(kind, &aiValue, nullptr, 0, 0), kNone);
    }
    EXPECT_TRUE(settings.mHeaderOnFirst);
    EXPECT_TRUE(settings.mTrailerOnLast);
    EXPECT_EQ(settings.mFnc1.mMode, Fnc1Mode::Gs);
    EXPECT_TRUE(settings.mFnc1.mText.isEmpty());
    EXPECT_TRUE(settings.fullDate());
    // The modes are the GS1 menu's own defaults to restore.
    EXPECT_FALSE(settings.mEnabled);
    EXPECT_EQ(settings.mGtinMode, GtinMode::Gtin13);
    EXPECT_EQ(settings.mUrlMode, UrlMode::BeforeGtin);
    EXPECT_TRUE(settings.mGtinCheckDigit);
    EXPECT_TRUE(settings.decimalPoint());
}

TEST_F(Gs1FormatSettingsTest, CutsTextsToThirtyAndCopiesThemOnlyWhenTheyFit)
{
    const std::string text45 = "123456789012345678901234567890ABCDEFGHIJKLMNO";
    EXPECT_EQ(settings.setCommonText(TextKind::Trailer, text45.data(), 45), kSuccess);

    char exact[31 + 1];
    std::memset(exact, '#', sizeof exact);
    EXPECT_EQ(settings.commonText(TextKind::Trailer, exact, 31), 30);
    EXPECT_EQ(std::string(exact, sizeof exact), text45.substr(0, 30) + '\0' + '#');

    char tooSmall[30 + 1];
    std::memset(tooSmall, '#', sizeof tooSmall);
    EXPECT_EQ(settings.commonText(TextKind::Trailer, tooSmall, 30), 30);
    EXPECT_EQ(std::string(tooSmall, sizeof tooSmall), std::string(31, '#'));

    EXPECT_EQ(settings.setFnc1Text(text45.data(), 45), kSuccess);
    EXPECT_EQ(settings.mFnc1.mText.length(), 30);
    settings.clearFnc1Text();
    EXPECT_EQ(settings.mFnc1.mText.length(), 0);

    EXPECT_EQ(settings.clearCommonText(TextKind::Trailer), kSuccess);
    EXPECT_EQ(settings.commonText(TextKind::Trailer, exact, 31), 0);
    EXPECT_STREQ(exact, "");
}

TEST_F(Gs1FormatSettingsTest, KeepsAnOrderListOfUpTo134AiValues)
{
    EXPECT_EQ(settings.addOrderAi("3103", 4), kSuccess);
    EXPECT_EQ(settings.addOrderAi("01A", 3), kFailure);
    EXPECT_EQ(settings.addOrderAi("", 0), kFailure);
    EXPECT_EQ(settings.addOrderAi(nullptr, 2), kFailure);
    // The registry need not know the AI, and a repeat is kept.
    EXPECT_EQ(settings.addOrderAi("55", 2), kSuccess);
    EXPECT_EQ(settings.addOrderAi("55", 2), kSuccess);
    ASSERT_EQ(settings.mOrderCount, 3);
    EXPECT_EQ(settings.mOrderList[0], 310);
    EXPECT_EQ(settings.mOrderList[1], 55);

    while (settings.mOrderCount < 134)
        ASSERT_EQ(settings.addOrderAi("10", 2), kSuccess);
    EXPECT_EQ(settings.addOrderAi("21", 2), kFailure);
    EXPECT_EQ(settings.mOrderCount, 134);
    EXPECT_EQ(settings.mOrderList[133], 10);

    settings.clearOrderList();
    EXPECT_EQ(settings.mOrderCount, 0);

    EXPECT_TRUE(settings.isAiText("55", 2));
    EXPECT_TRUE(settings.isAiText("00", 2));
    EXPECT_FALSE(settings.isAiText("5A", 2));
    EXPECT_FALSE(settings.isAiText("", 0));
}

TEST_F(Gs1FormatSettingsTest, SetsAnAisOwnTextsOnlyOnItsOwn)
{
    EXPECT_EQ(settings.setAiText(TextKind::Header, "55", 2, "X", 1), kFailure);
    EXPECT_EQ(settings.clearAiText(TextKind::Header, "55", 2), kFailure);
    EXPECT_EQ(settings.setAiText(TextKind::Header, "10", 2, "X", 1), kSuccess);
    EXPECT_EQ(std::string(ownText(10, TextKind::Header).text()), "X");
    EXPECT_TRUE(ownText(21, TextKind::Header).isEmpty());
    EXPECT_TRUE(ownText(10, TextKind::Trailer).isEmpty());

    // A four-digit measure AI names its family.
    EXPECT_EQ(settings.setAiText(TextKind::Separator, "3103", 4, "=", 1), kSuccess);
    EXPECT_EQ(std::string(ownText(310, TextKind::Separator).text()), "=");

    EXPECT_EQ(settings.clearAiText(TextKind::Header, "10", 2), kSuccess);
    EXPECT_TRUE(ownText(10, TextKind::Header).isEmpty());
}

TEST_F(Gs1FormatSettingsTest, ClearsOneKindOfTextEverywhere)
{
    settings.setCommonText(TextKind::Header, "H", 1);
    settings.setAiText(TextKind::Header, "10", 2, "h", 1);
    settings.setAiText(TextKind::Header, "8018", 4, "h", 1);
    settings.setAiText(TextKind::Trailer, "10", 2, "t", 1);
    EXPECT_EQ(settings.clearAllTexts(TextKind::Header), kSuccess);
    EXPECT_TRUE(settings.aiFormat().mCommonHeader.isEmpty());
    EXPECT_TRUE(ownText(10, TextKind::Header).isEmpty());
    EXPECT_TRUE(ownText(8018, TextKind::Header).isEmpty());
    EXPECT_FALSE(ownText(10, TextKind::Trailer).isEmpty());
}

TEST_F(Gs1FormatSettingsTest, EnumeratesTheAisWithATextInTheTablesOrder)
{
    settings.setAiText(TextKind::Trailer, "21", 2, "second", 6);
    settings.setAiText(TextKind::Trailer, "10", 2, "first", 5);
    char buffer[8];
    int32_t aiValue = kNone;
    EXPECT_EQ(settings.aiTextAt(TextKind::Trailer, &aiValue, buffer, sizeof buffer, 0), 5);
    EXPECT_EQ(aiValue, 10);
    EXPECT_STREQ(buffer, "first");
    EXPECT_EQ(settings.aiTextAt(TextKind::Trailer, &aiValue, buffer, sizeof buffer, 1), 6);
    EXPECT_EQ(aiValue, 21);
    EXPECT_STREQ(buffer, "second");
    aiValue = kNone;
    EXPECT_EQ(settings.aiTextAt(TextKind::Trailer, &aiValue, buffer, sizeof buffer, 2), kNone);
    EXPECT_EQ(aiValue, kNone);
    EXPECT_EQ(settings.aiTextAt(TextKind::Header, &aiValue, buffer, sizeof buffer, 0), kNone);

    // The length, and the text only when it fits with its NUL.
    char exact[6] = {'#', '#', '#', '#', '#', '#'};
    EXPECT_EQ(settings.aiTextAt(TextKind::Trailer, &aiValue, exact, 5, 0), 5);
    EXPECT_EQ(std::string(exact, 6), "######");
    EXPECT_EQ(settings.aiTextAt(TextKind::Trailer, &aiValue, exact, 6, 0), 5);
    EXPECT_STREQ(exact, "first");
}

} // namespace
} // namespace Zalvoria::Gs1
