// The reader as one capability of the library: what it does with each kind of symbol
// it decodes.
#include "interface/Library.h"
#include "interface/Result.h"
#include "support/CapturingTrace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Zalvoria {
namespace {

struct ReadCase {
    const char* setUp; // a host's line executed first
    const char* data;
    const char* identifier;
    bool gs1;
    const char* affix; // the affix menu's name of the symbology, as the decoder gives it
    ReaderAnswer::Kind kind;
    bool done;
    const char* sent; // what is sent, for a transmission that is done
};

TEST(SymbolReader, ExecutesMenuCodesAndSendsOtherData)
{
    using Kind = ReaderAnswer::Kind;
    const char* const marker = "PREBK2;K414C4CK;MNUSAV;KFF41494DK;MNUSAV";
    // clang-format off
    const ReadCase cases[] = {
        // GS1 data, behind the decoder's identifier where the prefix is the AIM marker.
        /* 0*/ {"", "10ABC\x1d" "0104912345678904", "]d2", true, "IDM", Kind::Transmission, true, "(10)ABC\x1d(01)04912345678904"},
        /* 1*/ {marker, "0104912345678904", "]Q3", true, "QRC", Kind::Transmission, true, "]Q3(01)04912345678904"},
        /* 2*/ {marker, "0104912345678904", "", true, nullptr, Kind::Transmission, true, "(01)04912345678904"},
        /* 3*/ {"GS1GTINENA1;PREBK2;K475331K;MNUSAV;KFF41494DK;MNUSAV", "0104912345678904", "]d2", true, "IDM", Kind::Transmission, true, "]E0491234567890"},
        /* 4*/ {"", "0104912345678", "]C1", true, nullptr, Kind::Transmission, false, nullptr},
        // Other data between its symbology's affixes, the marker as the identifier.
        /* 5*/ {"PREBK2;K515243K;MNUSAV;KFF41494DK;MNUSAV;SUFBK2;K414C4CK;MNUSAV;K0D0AK;MNUSAV", "hello", "]Q1", false, "QRC", Kind::Transmission, true, "]Q1hello\r\n"},
        /* 6*/ {"PREBK2;K49444D2C504446K;MNUSAV;K3CK;MNUSAV", "dm", "]d1", false, "IDM", Kind::Transmission, true, "<dm"},
        /* 7*/ {"PREBK2;K49444D2C504446K;MNUSAV;K3CK;MNUSAV", "pdf", "]L2", false, "PDF", Kind::Transmission, true, "<pdf"},
        // A symbology the affix menu has no name for sends its data as it is.
        /* 8*/ {"PREBK2;K414C4CK;MNUSAV;K3CK;MNUSAV", "ABC-123", "]C0", false, nullptr, Kind::Transmission, true, "ABC-123"},
        /* 9*/ {"PREBK2;K414C4CK;MNUSAV;K3CK;MNUSAV", "4912345678904", "]E0", false, nullptr, Kind::Transmission, true, "4912345678904"},
        /*10*/ {"PREBK2;K414C4CK;MNUSAV;K3CK;MNUSAV", "x", "", false, nullptr, Kind::Transmission, true, "x"},
        /*11*/ {"PREBK2;K414C4CK;MNUSAV;K3CK;MNUSAV", "x", "]Q1", false, "XYZ", Kind::Transmission, true, "x"},
        // Menu codes: the lead-in, then a line; one that looks like a line is data without it.
        /*12*/ {"", "9900KBDALT1", "]Q1", false, "QRC", Kind::MenuCode, true, nullptr},
        /*13*/ {"", "9900KBDALT1;KBDALT9", "]Q1", false, "QRC", Kind::MenuCode, false, nullptr},
        /*14*/ {"", "9900", "]Q1", true, "QRC", Kind::MenuCode, false, nullptr},
        /*15*/ {"", "KBDALT1", "]Q1", false, "QRC", Kind::Transmission, true, "KBDALT1"},
    };
    // clang-format on
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        const ReadCase& c = cases[i];
        Testing::CapturingTrace trace;
        const auto library = std::make_unique<Library>(trace);
        if (*c.setUp) {
            ASSERT_EQ(library->executeCommand(c.setUp), kSuccess);
        }
        char output[256];
        const std::string data = c.data;
        const ReaderAnswer answer = library->readSymbol(
            {data.c_str(), static_cast<int32_t>(data.size()), c.identifier, c.gs1, c.affix}, output,
            sizeof output);
        EXPECT_EQ(answer.kind, c.kind);
        EXPECT_EQ(answer.done, c.done);
        if (c.sent) {
            EXPECT_EQ(std::string(output, static_cast<size_t>(answer.length)), c.sent);
        }
    }
}

// A menu code changes the settings as a host's line would, and takes effect at once;
// the commands before a refused one stay executed. Data that does not fit the output
// is not sent.
TEST(SymbolReader, AMenuCodeChangesTheSettingsAndDataMustFitTheOutput)
{
    Testing::CapturingTrace trace;
    const auto library = std::make_unique<Library>(trace);
    char output[16];
    const std::string code = "9900GS1AIENA3;KBDALT2;KBDALT9";
    EXPECT_FALSE(library
                     ->readSymbol({code.c_str(), static_cast<int32_t>(code.size()), "]Q1", false, "QRC"},
                         output, sizeof output)
                     .done);
    EXPECT_EQ(library->menus().lastFailure().position, 22);
    EXPECT_EQ(library->menus().keyboardMenu().commandTable()->valueAt(1), 2);
    ASSERT_EQ(library->readSymbol({"9900GS1ENA1", 11, "", false, nullptr}, output, sizeof output).done, true);
    char formatted[64];
    const int32_t length = library->gs1Format(formatted, sizeof formatted, "10AB", 4);
    EXPECT_EQ(std::string(formatted, static_cast<size_t>(length)), "<Element AI=\"10\">AB</Element>");

    EXPECT_EQ(
        library->readSymbol({"0123456789abcdef", 16, "]C0", false, nullptr}, output, sizeof output).done,
        false);
    EXPECT_EQ(
        library->readSymbol({"0123456789abcde", 15, "]C0", false, nullptr}, output, sizeof output).length,
        15);
}

} // namespace
} // namespace Zalvoria
