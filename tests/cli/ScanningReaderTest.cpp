#include "ScanningReader.h"
#include "Session.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace Zalvoria::Tool {
namespace {

// What the session's settings file holds, to tell what a line changed.
std::string settingsOf(Session& session)
{
    std::string text;
    EXPECT_TRUE(session.saveBytes(text).ok());
    return text;
}

// What the reader sends for a symbol after the set-up lines.
struct TransmissionCase {
    const char* setUp;
    ScannedSymbol symbol;
    const char* sent; // null: refused
};

TEST(ScanningReader, SendsWhatAReaderOfThisFamilySends)
{
    // clang-format off
    const TransmissionCase cases[] = {
        // GS1 data: the GS1 settings, behind the decoder's identifier where the prefix is the marker.
        /* 0*/ {"", {"10ABC\x1d" "0104912345678904", "]d2", true}, "(10)ABC\x1d(01)04912345678904"},
        /* 1*/ {"PREBK2;K475331K;MNUSAV;KFF41494DK;MNUSAV", {"0104912345678904", "]Q3", true}, "]Q3(01)04912345678904"},
        /* 2*/ {"PREBK2;K475331K;MNUSAV;KFF41494DK;MNUSAV;GS1AIENA1", {"(01)04912345678904(10)A1", "]e0", true},
                "]e0010491234567890410A1"}, // the parentheses form a DataBar decoder gives
        /* 3*/ {"", {"0104912345678", "]C1", true}, nullptr},
        // Other data between the prefix and suffix of its symbology, the marker as the identifier.
        /* 4*/ {"PREBK2;K515243K;MNUSAV;KFF41494DK;MNUSAV;SUFBK2;K414C4CK;MNUSAV;K0D0AK;MNUSAV",
                {"hello", "]Q1", false}, "]Q1hello\r\n"},
        /* 5*/ {"PREBK2;K49444D2C504446K;MNUSAV;K3CK;MNUSAV", {"dm", "]d1", false}, "<dm"},
        /* 6*/ {"PREBK2;K49444D2C504446K;MNUSAV;K3CK;MNUSAV", {"pdf", "]L2", false}, "<pdf"},
        /* 7*/ {"PREBK2;K414C4CK;MNUSAV;K3CK;MNUSAV", {"ABC-123", "]C0", false}, "ABC-123"}, // no affix name
        /* 8*/ {"PREBK2;K414C4CK;MNUSAV;K3CK;MNUSAV", {"4912345678904", "]E0", false}, "4912345678904"},
    };
    // clang-format on
    for (const TransmissionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        Session session;
        if (*c.setUp) {
            ASSERT_TRUE(session.execute(c.setUp).outcome.ok());
        }
        ScanningReader reader(session);
        const ReaderResponse response = reader.read(c.symbol);
        EXPECT_EQ(response.kind, ReaderResponse::Kind::Transmission);
        EXPECT_EQ(response.outcome.ok(), c.sent != nullptr) << response.outcome.why();
        if (c.sent) {
            EXPECT_EQ(response.transmitted, c.sent);
        }
    }
}

TEST(ScanningReader, AMenuCodeChangesTheSettingsOnlyWithItsLeadIn)
{
    Session session;
    ScanningReader reader(session);
    const std::string defaults = settingsOf(session);

    ReaderResponse response = reader.read({"9900GS1AIENA3;KBDALT1", "]Q1", false});
    EXPECT_EQ(response.kind, ReaderResponse::Kind::Settings);
    EXPECT_TRUE(response.outcome.ok()) << response.outcome.why();
    const std::string changed = settingsOf(session);
    EXPECT_NE(changed.find("<GS1 cm=\"AIENA\">3</GS1>"), std::string::npos);
    EXPECT_NE(changed.find("<KBD cm=\"ALT\">1</KBD>"), std::string::npos);

    // A refused command stops the line; those before it stay executed.
    response = reader.read({"9900KBDALT2;KBDALT9;DBGWRNSAME1", "]Q1", false});
    EXPECT_EQ(response.kind, ReaderResponse::Kind::Settings);
    ASSERT_FALSE(response.outcome.ok());
    EXPECT_NE(response.outcome.why().find("'KBDALT9'"), std::string::npos) << response.outcome.why();
    const std::string afterRefusal = settingsOf(session);
    EXPECT_NE(afterRefusal.find("<KBD cm=\"ALT\">2</KBD>"), std::string::npos);
    EXPECT_NE(afterRefusal.find("<DBG cm=\"WRNSAME\">0</DBG>"), std::string::npos);

    // Data that does not begin with the lead-in is data, even when it looks like a line.
    response = reader.read({"GS1AIENA1", "]Q1", false});
    EXPECT_EQ(response.kind, ReaderResponse::Kind::Transmission);
    EXPECT_EQ(response.transmitted, "GS1AIENA1");
    EXPECT_EQ(settingsOf(session), afterRefusal);

    // A line that ends while its menu waits for bytes leaves a warning.
    response = reader.read({"9900GS1FNCBK2;K2AK", "]Q1", false});
    EXPECT_TRUE(response.outcome.ok());
    EXPECT_FALSE(response.warnings.empty());
}

// A menu code that holds no command where one must stand says where and what is missing.
TEST(ScanningReader, SaysWhyAMenuCodeWithoutACommandIsRefused)
{
    const struct {
        const char* data;
        const char* why;
    } cases[] = {
        {"9900", "the reader refuses the line: column 5: no command follows 9900"},
        {"9900;KBDALT1", "the reader refuses the line: column 5: a ';' with no command before it"},
        {"9900KBDALT1;", "the reader refuses the line: column 13: nothing follows the last ';'"},
        {"9900KBDALT1;;KBDALT2", "the reader refuses the line: column 13: two ';' in a row"},
    };
    for (const auto& c : cases) {
        Session session;
        const ReaderResponse response = ScanningReader(session).read({c.data, "]Q1", false});
        EXPECT_EQ(response.kind, ReaderResponse::Kind::Settings) << c.data;
        EXPECT_EQ(response.outcome.why(), c.why) << c.data;
    }
}

} // namespace
} // namespace Zalvoria::Tool
