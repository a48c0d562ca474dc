#include "interface/Library.h"
#include "interface/Result.h"
#include "support/CapturingTrace.h"
#include "support/Gs1Text.h"
#include "support/TempDir.h"
#include "util/StringUtil.h"

#include <zalmenu/zalmenu.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace Zalvoria::Format {
namespace {

using Gs1::AiStyle;
using Gs1::Gs1FormatSettings;
using Gs1::GtinMode;

constexpr int32_t kGuard = 8;
constexpr char kGuardByte = '#';
constexpr char kMarker[] = "\377AIM";
// AI 01 with a GTIN, then AI 10 with a batch number.
constexpr char kExample[] = "010491234567890410ABC123";
constexpr char kBracketed[] = "(01)04912345678904(10)ABC123";

std::string hexEntry(const std::string& bytes)
{
    std::string entry = "K";
    for (char byte : bytes) {
        char pair[2];
        StringUtil::WriteHexByte(static_cast<uint8_t>(byte), pair);
        entry.append(pair, 2);
    }
    return entry + "K";
}

class FormatRequestTest : public testing::Test {
protected:
    Gs1FormatSettings& settings() { return library->gs1Settings(); }

    void setAffix(const char* command, const std::string& bytes)
    {
        const std::string line = std::string(command) + ";K475331K;MNUSAV;" + hexEntry(bytes) + ";MNUSAV";
        ASSERT_EQ(library->executeCommand(line.c_str()), kSuccess) << line;
    }
    void setPrefix(const std::string& bytes) { setAffix("PREBK2", bytes); }
    void setSuffix(const std::string& bytes) { setAffix("SUFBK2", bytes); }
    void gtinForm(GtinMode mode)
    {
        settings().mGtinMode = mode;
        settings().mGtinCheckDigit = true;
    }

    // Formats into a buffer of exactly `capacity` bytes followed by guard bytes: the
    // text when the result is its length, "<-1>" for -1.
    std::string format(const std::string& data, int32_t capacity = 64)
    {
        std::vector<char> buffer(static_cast<size_t>(capacity) + kGuard, kGuardByte);
        const int32_t result
            = library->gs1Format(buffer.data(), capacity, data.data(), static_cast<int32_t>(data.size()));
        EXPECT_EQ(std::string(buffer.end() - kGuard, buffer.end()), std::string(kGuard, kGuardByte))
            << "written past the capacity";
        if (result < 0)
            return result == kNone ? "<-1>" : "<bad result>";
        EXPECT_EQ(static_cast<size_t>(result), std::strlen(buffer.data()));
        if (!textsHoldNul) {
            EXPECT_EQ(std::string(buffer.begin() + result + 1, buffer.end() - kGuard),
                std::string(static_cast<size_t>(capacity - result - 1), kGuardByte))
                << "written past the NUL";
        }
        return std::string(buffer.data(), static_cast<size_t>(result));
    }

    Testing::CapturingTrace trace;
    std::unique_ptr<Library> library = std::make_unique<Library>(trace);
    // A user text that holds a NUL ends the text there, and what the settings put
    // after that NUL still stands in the buffer.
    bool textsHoldNul = false;
};

TEST_F(FormatRequestTest, WithoutAffixesGivesWhatTheFormatterWrites)
{
    EXPECT_EQ(format(kExample), kBracketed); // the menus' defaults write AIs in parentheses
    settings().setStyle(AiStyle::Digits);
    EXPECT_EQ(format(kExample), kExample);
    settings().setStyle(AiStyle::Parentheses);
    EXPECT_EQ(format(""), "");
    EXPECT_EQ(format(Testing::gs("10ABC123^0104912345678904")), "(10)ABC123\x1d(01)04912345678904");
}

TEST_F(FormatRequestTest, FramesTheDataWithTheGs1PrefixAndSuffix)
{
    settings().setStyle(AiStyle::Parentheses);
    setPrefix("\002A");
    setSuffix("\r");
    // Affixes of other symbologies are only kept.
    ASSERT_EQ(library->executeCommand("PREBK2;K515243K;MNUSAV;K51K;MNUSAV"), kSuccess);
    const std::string framed = std::string("\002A") + kBracketed + "\r";
    EXPECT_EQ(format(kExample), framed);

    // With formatting off only the framing is added.
    settings().mEnabled = false;
    EXPECT_EQ(format(kExample), std::string("\002A") + kExample + "\r");
}

TEST_F(FormatRequestTest, NeedsRoomForPrefixTextSuffixAndNul)
{
    settings().setStyle(AiStyle::Parentheses);
    setPrefix("\002A");
    setSuffix("\r\n");
    const std::string framed = std::string("\002A") + kBracketed + "\r\n";
    const auto needed = static_cast<int32_t>(framed.size()) + 1;
    EXPECT_EQ(format(kExample, needed), framed);
    // The prefix and the text fit, the suffix does not.
    EXPECT_EQ(format(kExample, needed - 1), "<-1>");
    EXPECT_EQ(format(kExample, needed - 2), "<-1>");
    // Not even the prefix fits.
    EXPECT_EQ(format(kExample, 2), "<-1>");
    EXPECT_EQ(format(kExample, 3), "<-1>");
}

TEST_F(FormatRequestTest, ReplacesTheAimMarkerByTheIdentifier)
{
    EXPECT_EQ(library->setAimId('C', '1'), kSuccess);
    setPrefix(kMarker);
    EXPECT_EQ(format(kExample), std::string("]C1") + kBracketed);

    setPrefix("");
    setSuffix(kMarker);
    EXPECT_EQ(format(kExample), std::string(kBracketed) + "]C1");

    // Five bytes that begin like the marker are output as they are.
    setPrefix("\377AIMZ");
    setSuffix("");
    EXPECT_EQ(format(kExample), std::string("\377AIMZ") + kBracketed);
}

TEST_F(FormatRequestTest, TheGtin13FormTurnsThePrefixIdentifierIntoEan13)
{
    struct Case {
        const char* prefix;
        const char* suffix;
        bool idSet;
        GtinMode gtinMode;
        std::string output;
    } cases[] = {
        /* 0*/ {kMarker, "", true, GtinMode::Gtin13, "]E04912345678904"},
        /* 1*/ {kMarker, "", true, GtinMode::Gtin14, "]d204912345678904"},
        // Only an identifier that the prefix put in is replaced, never the suffix's.
        /* 2*/ {kMarker, kMarker, true, GtinMode::Gtin13, "]E04912345678904]d2"},
        /* 3*/ {"", kMarker, true, GtinMode::Gtin13, "4912345678904]d2"},
        // A marker without an identifier leaves no trace, and the GTIN keeps its digits.
        /* 4*/ {kMarker, "", false, GtinMode::Gtin13, "4912345678904"},
        /* 5*/ {kMarker, kMarker, false, GtinMode::Off, "(01)04912345678904"},
        /* 6*/ {"]d2", "", true, GtinMode::Gtin13, "]d24912345678904"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        library = std::make_unique<Library>(trace);
        if (c.idSet)
            library->setAimId('d', '2');
        setPrefix(c.prefix);
        setSuffix(c.suffix);
        gtinForm(c.gtinMode);
        EXPECT_EQ(format("0104912345678904"), c.output);
    }
}

TEST_F(FormatRequestTest, RefusesBadArgumentsAndTouchesNothing)
{
    library->setAimId('d', '2');
    setPrefix(kMarker);
    setSuffix(kMarker);
    gtinForm(GtinMode::Gtin13);
    ASSERT_EQ(format("0104912345678904"), "]E04912345678904]d2");

    char output[8];
    std::memset(output, kGuardByte, sizeof output);
    EXPECT_EQ(library->gs1Format(nullptr, 8, "0104912345678904", 16), kNone);
    EXPECT_EQ(library->gs1Format(output, 0, "0104912345678904", 16), kNone);
    EXPECT_EQ(library->gs1Format(output, -1, "0104912345678904", 16), kNone);
    EXPECT_EQ(library->gs1Format(output, sizeof output, nullptr, 16), kNone);
    EXPECT_EQ(std::string(output, sizeof output), std::string(sizeof output, kGuardByte));
    EXPECT_TRUE(library->aimIdState().aimInserted());
    EXPECT_EQ(library->aimIdState().aimPosition(), 16);

    // Absent data of length 0 is the empty element string.
    gtinForm(GtinMode::Off);
    EXPECT_EQ(library->gs1Format(output, sizeof output, nullptr, 0), 6);
    EXPECT_STREQ(output, "]d2]d2");
}

TEST_F(FormatRequestTest, TheTextEndsAtANulThatAUserTextOrAnAffixHolds)
{
    textsHoldNul = true;
    // An FNC1 text of one NUL byte: the suffix follows the text up to that NUL.
    ASSERT_EQ(library->executeCommand("GS1FNCENA2;GS1FNCBK2;K00K;MNUSAV"), kSuccess);
    setSuffix("!");
    EXPECT_EQ(format(Testing::gs("10A^10B")), "(10)A!");

    // A prefix is read up to a NUL it holds, too.
    ASSERT_EQ(library->executeCommand("GS1FNCENA1"), kSuccess);
    setPrefix(std::string("P\0Q", 3));
    EXPECT_EQ(format("10A"), "P(10)A!");
}

TEST_F(FormatRequestTest, DataThatIsNoElementStringGivesMinusOne)
{
    setPrefix("P");
    for (const std::string& data :
        {std::string("16ABC"), std::string("01049123456789"), Testing::gs("^10A")}) {
        SCOPED_TRACE(data);
        EXPECT_EQ(format(data), "<-1>");
    }
}

TEST_F(FormatRequestTest, AffixesReachTheOutputThroughAWriteAndALoadOfTheSettingsFile)
{
    Testing::TempDir dir;
    const std::string path = dir.path("settings.xml");
    setPrefix("\002A");
    setSuffix("\r\n");
    ASSERT_EQ(library->writeToFile(path.c_str()), kSuccess);

    library = std::make_unique<Library>(trace);
    EXPECT_EQ(format(kExample), kBracketed);
    ASSERT_EQ(library->loadFromFile(path.c_str()), kSuccess);
    EXPECT_EQ(format(kExample), std::string("\002A") + kBracketed + "\r\n");
}

// The exported functions forward to the loaded library.
TEST(ExportedFormatFunctions, SetTheIdentifierAndFormat)
{
    EXPECT_EQ(ZalMenuSetAimId(0x100 + 'C', '1'), 0);
    ASSERT_EQ(ZalMenuExecuteCommand("PREBK2;K475331K;MNUSAV;KFF41494DK;MNUSAV"), 0);
    char output[32];
    EXPECT_EQ(ZalMenuGs1Format(output, sizeof output, "0104912345678904", 16), 21);
    EXPECT_STREQ(output, "]C1(01)04912345678904");
    EXPECT_EQ(ZalMenuGs1Format(output, 21, "0104912345678904", 16), -1);
    EXPECT_EQ(ZalMenuGs1Format(nullptr, 32, "0104912345678904", 16), -1);
    ASSERT_EQ(ZalMenuExecuteCommand("PRECA2"), 0);
}

} // namespace
} // namespace Zalvoria::Format
