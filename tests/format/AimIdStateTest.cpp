#include "format/AimIdState.h"
#include "interface/Result.h"
#include "symbology/ZalId.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace Zalvoria::Format {
namespace {

constexpr char kMarker[] = "\377AIM";
constexpr char kGuardByte = '\x5A';

TEST(AimMarker, IsExactlyTheByteFFAndAIM)
{
    EXPECT_TRUE(isAimMarker(kMarker));
    for (const char* text :
        {"\377AIMX", "\377AI", "\377aim", "\376AIM", "AIM", "", static_cast<const char*>(nullptr)}) {
        EXPECT_FALSE(isAimMarker(text)) << (text ? text : "(null)");
    }
}

class AimIdStateTest : public testing::Test {
protected:
    AimIdStateTest()
    {
        for (int32_t code : {ZalId::kGs1, 0, 1, 2})
            affixes.addCode(code);
        aim.reset();
        std::memset(output, kGuardByte, sizeof output);
    }

    // Appends the GS1 affix of that kind to `text` in a buffer of `capacity`.
    int32_t append(AffixKind which, const char* text, int32_t capacity)
    {
        std::strcpy(output, text);
        return appendTo(affixes, which, capacity);
    }
    int32_t appendTo(const AffixTable& table, AffixKind which, int32_t capacity)
    {
        OutputText out(output, capacity, static_cast<int32_t>(std::strlen(output)));
        aim.appendAffix(table.find(which, ZalId::kGs1), out);
        return out.finish() < 0 ? kFailure : kSuccess;
    }
    void set(AffixKind which, int32_t code, const std::string& affix)
    {
        ASSERT_EQ(affixes.set(which, code, affix.data(), static_cast<int32_t>(affix.size())), kSuccess);
    }

    AffixTable affixes;
    AimIdState aim;
    char output[32];
};

TEST_F(AimIdStateTest, SetsTheIdentifierFromTheLowBytes)
{
    EXPECT_STREQ(aim.aimId(), "");
    aim.setAimId('C', '1');
    EXPECT_STREQ(aim.aimId(), "]C1");
    aim.setAimId(0x164, 0x332);
    EXPECT_STREQ(aim.aimId(), "]d2");
}

TEST_F(AimIdStateTest, AppendsTheGs1AffixOnlyWhenItFitsWithItsNul)
{
    set(AffixKind::Prefix, ZalId::kGs1, "\002A");
    set(AffixKind::Prefix, 1, "Q");
    EXPECT_EQ(append(AffixKind::Prefix, "xy", 4), kFailure);
    EXPECT_STREQ(output, "xy");
    ASSERT_EQ(append(AffixKind::Prefix, "xy", 5), kSuccess);
    EXPECT_STREQ(output, "xy\002A");
    EXPECT_EQ(output[5], kGuardByte);

    // An empty affix adds nothing; a text without its NUL inside the capacity takes none.
    ASSERT_EQ(append(AffixKind::Suffix, "xy", 3), kSuccess);
    EXPECT_STREQ(output, "xy");
    EXPECT_EQ(appendTo(affixes, AffixKind::Suffix, 2), kFailure);

    AffixTable withoutGs1;
    withoutGs1.addCode(1);
    output[0] = '\0';
    EXPECT_EQ(appendTo(withoutGs1, AffixKind::Prefix, sizeof output), kFailure);
}

TEST_F(AimIdStateTest, AnAffixHoldingANulEndsAsATextAtIt)
{
    aim.setAimId('C', '1');
    struct Case {
        std::string affix;
        int32_t textLength; // what the text grows by
        const char* text;
    };
    const Case cases[] = {
        /* 0*/ {std::string("AB\0CD", 5), 2, "xyAB"},
        /* 1*/ {std::string("\0A", 2), 0, "xy"},
        /* 2*/ {std::string("\377AIM\0Z", 6), 3, "xy]C1"}, // the marker, as a text
        /* 3*/ {std::string("\377AIN\0Z", 6), 4, "xy\377AIN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        set(AffixKind::Suffix, ZalId::kGs1, c.affix);
        std::strcpy(output, "xy");
        OutputText out(output, sizeof output, 2);
        aim.appendAffix(affixes.find(AffixKind::Suffix, ZalId::kGs1), out);
        EXPECT_EQ(out.finish(), 2 + c.textLength);
        EXPECT_STREQ(output, c.text);
    }
}

TEST_F(AimIdStateTest, ReplacesTheMarkerByTheIdentifierAndRemembersWhere)
{
    aim.setAimId('C', '1');
    set(AffixKind::Prefix, ZalId::kGs1, kMarker);
    set(AffixKind::Suffix, ZalId::kGs1, kMarker);
    ASSERT_EQ(append(AffixKind::Prefix, "", sizeof output), kSuccess);
    EXPECT_STREQ(output, "]C1");
    EXPECT_TRUE(aim.aimInserted());
    EXPECT_EQ(aim.aimPosition(), 0);

    ASSERT_EQ(append(AffixKind::Suffix, "data", sizeof output), kSuccess);
    EXPECT_STREQ(output, "data]C1");
    EXPECT_EQ(aim.aimPosition(), 4);

    // The marker must fit before it is replaced.
    EXPECT_EQ(append(AffixKind::Suffix, "data", 8), kFailure);
    ASSERT_EQ(append(AffixKind::Suffix, "data", 9), kSuccess);

    // Each affix step starts afresh: a plain affix forgets the identifier before it.
    set(AffixKind::Suffix, ZalId::kGs1, "\r");
    ASSERT_EQ(append(AffixKind::Suffix, "]C1data", sizeof output), kSuccess);
    EXPECT_FALSE(aim.aimInserted());
    EXPECT_EQ(aim.aimPosition(), 0);
}

TEST_F(AimIdStateTest, AMarkerWithoutAnIdentifierLeavesNoTrace)
{
    set(AffixKind::Prefix, ZalId::kGs1, kMarker);
    ASSERT_EQ(append(AffixKind::Prefix, "", sizeof output), kSuccess);
    EXPECT_STREQ(output, "");
    EXPECT_FALSE(aim.aimInserted());

    // Five bytes beginning like the marker are no marker.
    set(AffixKind::Prefix, ZalId::kGs1, "\377AIMZ");
    aim.setAimId('C', '1');
    ASSERT_EQ(append(AffixKind::Prefix, "", sizeof output), kSuccess);
    EXPECT_STREQ(output, "\377AIMZ");
    EXPECT_FALSE(aim.aimInserted());
}

TEST_F(AimIdStateTest, TheGtin13FormReplacesOnlyAnIdentifierThatWasPutIn)
{
    set(AffixKind::Prefix, ZalId::kGs1, kMarker);
    struct Case {
        bool set;
        int32_t c1;
        int32_t c2;
        const char* data;
        const char* marked;
    } cases[] = {
        /* 0*/ {true, 'd', '2', "4912345678904", "]E04912345678904"},
        /* 1*/ {false, 0, 0, "4912345678904", "4912345678904"},
        /* 2*/ {true, 0, '1', "4912345678904", "]4912345678904"}, // an identifier cut short by a NUL
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        aim.reset();
        if (c.set)
            aim.setAimId(c.c1, c.c2);
        ASSERT_EQ(append(AffixKind::Prefix, "", sizeof output), kSuccess);
        std::strcat(output, c.data);
        aim.markGtin13(output);
        EXPECT_STREQ(output, c.marked);
    }
}

} // namespace
} // namespace Zalvoria::Format
