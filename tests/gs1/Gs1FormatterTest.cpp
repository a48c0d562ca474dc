#include "gs1/Gs1Formatter.h"
#include "interface/Result.h"
#include "support/Gs1Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Zalvoria::Gs1 {
namespace {

using Testing::gs;
using Settings = Gs1FormatSettings;

constexpr int32_t kGuard = 8;

// A formatter and its settings, and a call that checks the buffer's bounds.
class Formatter {
public:
    Settings& settings() { return *mSettings; }
    Gs1Formatter& formatter() { return *mFormatter; }

    // Formats into a buffer of exactly `capacity` bytes followed by guard bytes; the
    // text when the result is a length, "<-1>" when it is -1.
    std::string format(const std::string& data, int32_t capacity)
    {
        std::vector<char> buffer(static_cast<size_t>(capacity) + kGuard, '#');
        const int32_t result = formatter().formatElementString(
            data.data(), static_cast<int32_t>(data.size()), buffer.data(), capacity, mResult);
        EXPECT_EQ(std::string(buffer.end() - kGuard, buffer.end()), std::string(kGuard, '#'))
            << "written past the capacity";
        if (result < 0)
            return result == kNone ? "<-1>" : "<bad result>";
        EXPECT_EQ(buffer[static_cast<size_t>(result)], '\0');
        EXPECT_EQ(std::string(buffer.begin() + result + 1, buffer.end() - kGuard),
            std::string(static_cast<size_t>(capacity - result - 1), '#'))
            << "written past the NUL";
        return std::string(buffer.data(), static_cast<size_t>(result));
    }

    // What the last format call found besides its text.
    const FormatResult& result() const { return mResult; }

private:
    std::unique_ptr<Settings> mSettings = std::make_unique<Settings>();
    std::unique_ptr<Gs1Formatter> mFormatter = std::make_unique<Gs1Formatter>(*mSettings);
    FormatResult mResult;
};

TextKind kindNamed(const std::string& name)
{
    return name == "header"   ? TextKind::Header
        : name == "separator" ? TextKind::Separator
                              : TextKind::Trailer;
}

// The settings' words number the styles and modes as the cases below list them.
constexpr AiStyle kStyles[]
    = {AiStyle::Digits, AiStyle::Parentheses, AiStyle::XmlElement, AiStyle::NotWritten};
constexpr Fnc1Mode kFnc1Modes[] = {Fnc1Mode::Gs, Fnc1Mode::Nothing, Fnc1Mode::Text};
constexpr GtinMode kGtinModes[] = {GtinMode::Gtin14, GtinMode::Gtin13};
constexpr UrlMode kUrlModes[] = {UrlMode::AfterGtin, UrlMode::BeforeGtin};

// Applies settings written as words: "style=1 header=H 10.trailer=T order=10,01 only".
void apply(Settings& s, const std::string& words)
{
    std::istringstream in(words);
    std::string word;
    while (in >> word) {
        const size_t equals = word.find('=');
        const std::string key = word.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
        const auto length = static_cast<int32_t>(value.size());
        const size_t dot = key.find('.');
        if (key == "style")
            s.setStyle(kStyles[std::stoi(value)]);
        else if (key == "fnc1")
            s.mFnc1.mMode = kFnc1Modes[std::stoi(value)];
        else if (key == "fnc1text")
            s.setFnc1Text(value.data(), length);
        else if (key == "header" || key == "separator" || key == "trailer")
            s.setCommonText(kindNamed(key), value.data(), length);
        else if (dot != std::string::npos)
            EXPECT_EQ(s.setAiText(kindNamed(key.substr(dot + 1)), key.data(), static_cast<int32_t>(dot),
                          value.data(), length),
                kSuccess);
        else if (key == "nofirstheader")
            s.mHeaderOnFirst = false;
        else if (key == "nolasttrailer")
            s.mTrailerOnLast = false;
        else if (key == "order")
            for (std::istringstream ais(value); std::getline(ais, word, ',');)
                EXPECT_EQ(s.addOrderAi(word.data(), static_cast<int32_t>(word.size())), kSuccess);
        else if (key == "only")
            s.mOrderOnly = true;
        else if (key == "gtin")
            s.mGtinMode = kGtinModes[std::stoi(value)];
        else if (key == "check")
            s.mGtinCheckDigit = true;
        else if (key == "url")
            s.mUrlMode = kUrlModes[std::stoi(value)];
        else if (key == "off")
            s.mEnabled = false;
        else if (key == "daymayhide")
            s.setFullDate(false);
        else if (key == "decimal")
            s.setDecimalPoint(true);
        else
            ADD_FAILURE() << "unknown setting " << word;
    }
}

const std::string kGtin = "0104912345678904";
const std::string kBatch = "10ABC123";
const std::string kExample = kGtin + kBatch;
const std::string kUrl = "8200http://example.com/p";
const std::string kOtherGtin = "0100000000000017";
const std::string kMeasures = "3102001250"
                              "3103001250";

// Settings: style 0 digits, 1 "(01)", 2 XML, 3 data only; fnc1 0 GS, 1 nothing, 2 the
// text; gtin 0 GTIN-14, 1 GTIN-13; url 0 after the GTIN form, 1 before it.
struct Case {
    const char* settings;
    std::string data; // '^' is GS
    const char* expected; // '^' is GS; null: -1
    // The smallest capacity that works; 0: the output and its NUL.
    int32_t capacity = 0;
    // What one byte less gives ('^' is GS); null: -1.
    const char* whenOneShort = nullptr;
};

// clang-format off
const Case kCases[] = {
    // The four styles.
    /* 0*/ {"", kExample, "0104912345678904" "10ABC123"},
    /* 1*/ {"style=1", kExample, "(01)04912345678904(10)ABC123"},
    /* 2*/ {"style=2", kExample, "<Element AI=\"01\">04912345678904</Element><Element AI=\"10\">ABC123</Element>"},
    /* 3*/ {"style=3", kExample, "04912345678904ABC123"},

    // FNC1 after a variable-length field that another AI follows, never after the last.
    /* 4*/ {"style=1", "10ABC123^" + kGtin, "(10)ABC123^(01)04912345678904"},
    /* 5*/ {"style=1 fnc1=1", "10ABC123^" + kGtin, "(10)ABC123(01)04912345678904"},
    /* 6*/ {"style=1 fnc1=2 fnc1text=<FNC1>", "10ABC123^" + kGtin, "(10)ABC123<FNC1>(01)04912345678904"},
    /* 7*/ {"style=2 fnc1=2 fnc1text=|", "10ABC123^" + kGtin,
            "<Element AI=\"10\">ABC123|</Element><Element AI=\"01\">04912345678904</Element>"},
    /* 8*/ {"style=1 fnc1=2 fnc1text=<FNC1>", kExample, "(01)04912345678904(10)ABC123"},
    /* 9*/ {"style=1", "10ABC123^", "(10)ABC123"}, // a GS at the very end is taken, not written
    /*10*/ {"style=1 fnc1=2 fnc1text=<FNC1>", "10ABC123^", "(10)ABC123"},

    // Header, separator and trailer, common and per AI.
    /*11*/ {"style=1 header=H trailer=T", kExample, "H(01)04912345678904TH(10)ABC123T"},
    /*12*/ {"style=1 header=H trailer=T nofirstheader nolasttrailer", kExample, "(01)04912345678904TH(10)ABC123"},
    /*13*/ {"style=1 separator=:", kExample, "(01):04912345678904(10):ABC123"},
    /*14*/ {"style=1 10.header=< 10.separator== 01.trailer=>", kExample, "(01)04912345678904><(10)=ABC123"},
    /*15*/ {"style=1 10.header=X header=H", kExample, "H(01)04912345678904H(10)ABC123"}, // common before own
    /*16*/ {"style=1 01.header=A 10.trailer=Z nofirstheader nolasttrailer", kExample, "(01)04912345678904(10)ABC123"},
    /*17*/ {"style=2 header=[ trailer=]", kExample,
            "[<Element AI=\"01\">04912345678904</Element>][<Element AI=\"10\">ABC123</Element>]"},
    /*18*/ {"separator== trailer=;;", kExample, "01=04912345678904;;10=ABC123;;"},
    /*19*/ {"style=3 header=H", kExample, "H04912345678904HABC123"},
    /*20*/ {"style=1 3103.trailer=kg", kMeasures, "(3102)001250kg(3103)001250kg"}, // one text per family

    // The order list.
    /*21*/ {"style=1 order=10,01", kExample, "(10)ABC123^(01)04912345678904"},
    /*22*/ {"style=1 order=10 only", kExample, "(10)ABC123"},
    /*23*/ {"style=1 only", kExample, "(01)04912345678904(10)ABC123"}, // an empty list keeps every AI
    /*24*/ {"style=1 order=21", kExample, "(01)04912345678904(10)ABC123"},
    /*25*/ {"style=1 order=21 only", kExample, ""},
    /*26*/ {"style=1 order=3103", kGtin + "3102001250", "(3102)001250(01)04912345678904"},

    // The GTIN alone; it needs a capacity of 15 whatever its length.
    /*27*/ {"gtin=1 check", kGtin, "4912345678904", 15},
    /*28*/ {"gtin=0 check", kGtin, "04912345678904", 15},
    /*29*/ {"gtin=0", kGtin, "0491234567890", 15},
    /*30*/ {"gtin=1", kGtin, "491234567890", 15},
    /*31*/ {"gtin=0 style=1 header=H", kExample, "0491234567890", 15}, // nothing else of the data
    /*32*/ {"gtin=0", kBatch, "10ABC123"}, // no GTIN: every AI
    /*33*/ {"gtin=0 order=10 only", kExample, "10ABC123"},

    // The URL form, tried before or after the GTIN form; the next form when it fails.
    /*34*/ {"url=1", kGtin + kUrl, "http://example.com/p/04912345678904"},
    /*35*/ {"url=1", kUrl + "^" + kGtin, "http://example.com/p/04912345678904"}, // without 8200's GS
    /*36*/ {"url=1 gtin=0", kGtin + kUrl, "http://example.com/p/04912345678904", 0, "0491234567890"},
    /*37*/ {"url=0 gtin=0", kGtin + kUrl, "0491234567890", 15},
    /*38*/ {"url=0", kUrl + "^" + kGtin, "http://example.com/p/04912345678904"},
    /*39*/ {"url=1 style=1", kUrl, "(8200)http://example.com/p"},
    /*40*/ {"url=0 style=1", kGtin, "(01)04912345678904"},

    // GS1 formatting off: the data as it came.
    /*41*/ {"off", "5 not ^GS1", "5 not ^GS1"},
    /*42*/ {"off", std::string("10AB\0C", 6), nullptr},

    // Data that is not an element string.
    /*43*/ {"style=1", "^" + kGtin, nullptr},
    /*44*/ {"style=1", "16240101", nullptr}, // an AI the table lacks
    /*45*/ {"style=1", "010491234567890", nullptr}, // a fixed field too short
    /*46*/ {"style=1", kGtin + "^" + kBatch, nullptr}, // a GS after a fixed field
    /*47*/ {"style=1", "5" + kGtin, nullptr},
    /*48*/ {"style=1", "X" + kGtin, nullptr},
    /*49*/ {"style=1", "31A3001250", nullptr}, // AI characters that are not digits
    /*50*/ {"style=1", kGtin + "10", nullptr}, // an AI without data
    /*51*/ {"style=1", kGtin + "8", nullptr}, // fewer characters than the AI's digits
    /*52*/ {"style=1", "10" + std::string(21, 'L'), nullptr}, // longer than its maximum
    /*53*/ {"style=1", std::string("10AB\0C", 6), nullptr},
    /*54*/ {"style=1", "", ""},

    // An order list that names an AI twice takes its occurrences in turn.
    /*55*/ {"style=1 order=10,10", "10AAA^" + kGtin, "(10)AAA^(01)04912345678904"},
    /*56*/ {"style=1 order=10,10", "10AAA^" + kGtin + "10BBB", "(10)AAA^(10)BBB^(01)04912345678904"},
    /*57*/ {"style=1 order=10,10 only", kGtin + "10AAA^21S^10BBB", "(10)AAA^(10)BBB"},
    /*58*/ {"style=1 order=01", kBatch + "^" + kOtherGtin + kGtin, "(01)00000000000017(10)ABC123^(01)04912345678904"},

    // Each occurrence of an AI or of a family is written with its own digits and data.
    /*59*/ {"style=1", "10AAA^10BBB", "(10)AAA^(10)BBB"},
    /*60*/ {"style=1", kMeasures, "(3102)001250(3103)001250"},
    /*61*/ {"style=1 decimal", kMeasures, "(3102)12.50(3103)1.250"},
    /*62*/ {"gtin=0 check", kGtin + kOtherGtin, "04912345678904", 15},
    /*63*/ {"url=1", kUrl + "^" + kGtin + "8200http://other.example", "http://example.com/p/04912345678904"},

    // The definitions' own output rules.
    /*64*/ {"style=1 daymayhide", "15240100" + kBatch, "(15)2401(10)ABC123"},
    /*65*/ {"style=2 decimal", "3103001250", "<Element AI=\"3103\">1.250</Element>"},

    // A fixed field of an AI without a predefined length may be ended by GS, as
    // encoders end it: the GS is not written, the FNC1 replacement stands in its place.
    /*66*/ {"style=1", "70032412311230^" + kGtin, "(7003)2412311230^(01)04912345678904"},
    /*67*/ {"style=1 fnc1=1", "422392^423392^424392", "(422)392(423)392(424)392"},
    /*68*/ {"style=1 fnc1=2 fnc1text=<F>", "8006095011015300030102^21X", "(8006)095011015300030102<F>(21)X"},
    /*69*/ {"style=2", "40212345678901234567^" + kGtin,
            "<Element AI=\"402\">12345678901234567^</Element><Element AI=\"01\">04912345678904</Element>"},
    /*70*/ {"style=1", "8005000365^", "(8005)000365"}, // the last element gets no replacement
    /*71*/ {"style=1 order=01", "70032412311230^" + kGtin, "(01)04912345678904(7003)2412311230"},
    /*72*/ {"style=1", "70032412311230" + kGtin, "(7003)2412311230(01)04912345678904"}, // as before: no GS
    /*73*/ {"style=1", "70032412311230^^" + kGtin, nullptr}, // one GS ends a field, not two
    /*74*/ {"style=1", "15240101^" + kBatch, nullptr}, // dates have a predefined length
    /*75*/ {"style=1", "3103001250^" + kBatch, nullptr}, // and so do measures
    /*76*/ {"style=1", "410" + std::string(13, '1') + "^" + kBatch, nullptr},

    // A GS that is the last of a fixed field's own characters is data, written as it
    // came, and no FNC1 replacement follows it.
    /*77*/ {"style=1", "1724010^" + kBatch, "(17)24010^(10)ABC123"},
    /*78*/ {"style=1 fnc1=1", "010491234567890^" + kBatch, "(01)0491234567890^(10)ABC123"},
    /*79*/ {"style=1 fnc1=2 fnc1text=<F>", "7003241231123^" + kBatch, "(7003)241231123^(10)ABC123"},
    /*80*/ {"style=1", "010491234567890^", "(01)0491234567890^"},
};
// clang-format on

TEST(Gs1Formatter, WritesWhatTheSettingsAskForInBuffersOfExactSize)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - kCases));
        Formatter formatter;
        apply(formatter.settings(), c.settings);
        const std::string data = gs(c.data);
        if (!c.expected) {
            EXPECT_EQ(formatter.format(data, 512), "<-1>");
            continue;
        }
        const std::string expected = gs(c.expected);
        const int32_t capacity = c.capacity ? c.capacity : static_cast<int32_t>(expected.size()) + 1;
        EXPECT_EQ(formatter.format(data, capacity), expected);
        EXPECT_EQ(formatter.format(data, capacity - 1), c.whenOneShort ? gs(c.whenOneShort) : "<-1>");
    }
}

TEST(Gs1Formatter, ReportsWhetherItWroteTheGtin13Form)
{
    Formatter formatter;
    Settings& settings = formatter.settings();
    settings.mGtinMode = GtinMode::Gtin13;
    EXPECT_EQ(formatter.format(kGtin, 15), "491234567890");
    EXPECT_TRUE(formatter.result().gtin13Written);
    EXPECT_EQ(formatter.format(kBatch, 15), "10ABC123");
    EXPECT_FALSE(formatter.result().gtin13Written);
    settings.mGtinMode = GtinMode::Gtin14;
    EXPECT_EQ(formatter.format(kGtin, 15), "0491234567890");
    EXPECT_FALSE(formatter.result().gtin13Written);
    settings.mGtinMode = GtinMode::Gtin13;
    EXPECT_EQ(formatter.format(kGtin, 14), "<-1>");
    EXPECT_FALSE(formatter.result().gtin13Written);
}

TEST(Gs1Formatter, SaysWhyAndWhereTheLastRequestFailed)
{
    using Reason = FormatFailure::Reason;
    struct FailureCase {
        std::string data; // '^' is GS
        Reason reason;
        int32_t position;
        const char* ai;
        int32_t fieldLength;
        int32_t available;
        int32_t capacity = 64;
    };
    // clang-format off
    const FailureCase cases[] = {
        /* 0*/ {kGtin + "10ABC", Reason::None, -1, "", 0, 0},
        /* 1*/ {kGtin + "5X", Reason::NoAi, 16, "", 0, 0},
        /* 2*/ {"31A3001250", Reason::NoAi, 0, "", 0, 0},
        /* 3*/ {kGtin + "8", Reason::DataEndsInAi, 16, "", 0, 0},
        /* 4*/ {kBatch + "^16240101", Reason::UnknownAi, 9, "16", 0, 0},
        /* 5*/ {kGtin + "10", Reason::NoData, 16, "10", 20, 0},
        /* 6*/ {"01049123456789", Reason::FieldTooShort, 0, "01", 14, 12},
        /* 7*/ {"21" + std::string(25, 'S') + "^10A", Reason::FieldTooLong, 0, "21", 20, 25},
        /* 8*/ {std::string("10AB\0C", 6), Reason::NulInField, 0, "10", 20, 4},
        /* 9*/ {kGtin + "^" + kBatch, Reason::NoAi, 16, "", 0, 0}, // GS after a predefined-length field
        /*10*/ {kExample, Reason::OutputTooSmall, -1, "", 0, 0, 10},
    };
    // clang-format on
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        Formatter formatter;
        formatter.settings().setStyle(AiStyle::Parentheses);
        formatter.format(gs(c.data), c.capacity);
        const FormatFailure& failure = formatter.result().failure;
        EXPECT_EQ(failure.reason, c.reason);
        EXPECT_EQ(failure.position, c.position);
        EXPECT_STREQ(failure.ai, c.ai);
        EXPECT_EQ(failure.fieldLength, c.fieldLength);
        EXPECT_EQ(failure.available, c.available);
    }

    std::string tooMany;
    for (int32_t i = 0; i < 135; ++i)
        tooMany += "2001";
    Formatter formatter;
    formatter.format(tooMany, 1024);
    EXPECT_EQ(formatter.result().failure.reason, Reason::TooManyAis);
    EXPECT_EQ(formatter.result().failure.position, 134 * 4);

    formatter.settings().mEnabled = false;
    formatter.format(std::string("AB\0C", 4), 16);
    EXPECT_EQ(formatter.result().failure.reason, Reason::NulInData);
}

TEST(Gs1Formatter, TakesAtMost134Ais)
{
    Formatter formatter;
    std::string data;
    for (int32_t i = 0; i < 134; ++i)
        data += "2001";
    EXPECT_EQ(formatter.format(data, 1024), data);
    EXPECT_EQ(formatter.formatter().parsedCount(), 134);
    EXPECT_EQ(formatter.format(data + "2001", 1024), "<-1>");
}

TEST(Gs1Formatter, RefusesAbsentBuffers)
{
    Formatter formatter;
    char output[32];
    FormatResult result;
    EXPECT_EQ(formatter.formatter().formatElementString(nullptr, 4, output, sizeof output, result), kNone);
    EXPECT_EQ(formatter.formatter().formatElementString("2001", 4, nullptr, 32, result), kNone);
    formatter.settings().mEnabled = false;
    EXPECT_EQ(formatter.formatter().formatElementString(nullptr, 4, output, sizeof output, result), kNone);
    EXPECT_EQ(formatter.formatter().formatElementString("2001", 4, nullptr, 32, result), kNone);
}

TEST(Gs1Formatter, MovesTheOrderedAisToTheFrontAndCountsThem)
{
    Formatter formatter;
    Settings& settings = formatter.settings();
    settings.addOrderAi("21", 2); // absent from the data
    settings.addOrderAi("3103", 4);
    settings.addOrderAi("10", 2);
    settings.addOrderAi("10", 2);
    const std::string data = gs(kGtin + "10A^3102001250" + "10B^15240101");
    FormatFailure failure;
    ASSERT_EQ(
        formatter.formatter().parseElementString(data.data(), static_cast<int32_t>(data.size()), failure),
        kSuccess);
    const int32_t expected[] = {310, 10, 10, 1, 15};
    ASSERT_EQ(formatter.formatter().parsedCount(), 5);
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(formatter.formatter().parsedValueAt(i), expected[i]);
    EXPECT_EQ(formatter.formatter().orderedCount(), 3);
    EXPECT_EQ(formatter.formatter().findInOutput(10)->field()[0], 'A');

    settings.clearOrderList();
    ASSERT_EQ(
        formatter.formatter().parseElementString(data.data(), static_cast<int32_t>(data.size()), failure),
        kSuccess);
    EXPECT_EQ(formatter.formatter().orderedCount(), 0);
}

TEST(Gs1Formatter, ComputesTheEan13CheckDigit)
{
    EXPECT_EQ(gtinCheckDigit("491234567890", 12), 4);
    EXPECT_EQ(gtinCheckDigit("000000000000", 12), 0);
    EXPECT_EQ(gtinCheckDigit("400638133393", 12), 1);
    // Characters that are not digits still give a digit.
    for (const char* text : {"ABCDEFGHIJKL", "!!!!!!!!!!!!", "~~~~~~~~~~~~"}) {
        const int32_t digit = gtinCheckDigit(text, 12);
        EXPECT_GE(digit, 0);
        EXPECT_LE(digit, 9);
    }
}

} // namespace
} // namespace Zalvoria::Gs1
