#include "symbology/ZalId.h"

#include <gtest/gtest.h>

#include <string>

namespace Zalvoria::Format {
namespace {

TEST(ZalId, MapsExactlyTheGivenCharactersOfANameToItsCode)
{
    struct Case {
        const char* name;
        int32_t length;
        int32_t code;
    } cases[] = {
        /* 0*/ {"GS1", 3, 6},
        /* 1*/ {"IDM", 3, 0},
        /* 2*/ {"QRC", 3, 1},
        /* 3*/ {"PDF", 3, 2},
        /* 4*/ {"GS1,QRC", 3, 6}, // what follows the name is not looked at
        /* 5*/ {"QRC,PDF", 7, ZalId::kUnknown},
        /* 6*/ {"ALL", 3, ZalId::kUnknown},
        /* 7*/ {"QR", 2, ZalId::kUnknown},
        /* 8*/ {"QRC", 2, ZalId::kUnknown},
        /* 9*/ {"gs1", 3, ZalId::kUnknown},
        /*10*/ {"GS", 3, ZalId::kUnknown}, // the text is shorter than the length
        /*11*/ {"GS1", 0, ZalId::kUnknown},
        /*12*/ {"GS1", -3, ZalId::kUnknown},
        /*13*/ {"", 0, ZalId::kUnknown},
        /*14*/ {nullptr, 3, ZalId::kUnknown},
    };
    const ZalId table;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "(null)");
        EXPECT_EQ(table.symbologyCode(c.name, c.length), c.code);
    }
}

TEST(ZalId, NamesEachCodeItHolds)
{
    const ZalId table;
    ASSERT_EQ(table.count(), 4);
    const int32_t codes[] = {6, 0, 1, 2};
    for (int32_t i = 0; i < table.count(); ++i) {
        EXPECT_EQ(table.codeAt(i), codes[i]);
        const char* name = table.symbologyName(codes[i]);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(table.symbologyCode(name, 3), codes[i]) << name;
    }
    EXPECT_STREQ(table.symbologyName(ZalId::kGs1), "GS1");
    EXPECT_EQ(table.symbologyName(ZalId::kUnknown), nullptr);
    EXPECT_EQ(table.symbologyName(-1), nullptr);
}

} // namespace
} // namespace Zalvoria::Format
