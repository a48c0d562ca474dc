#include "gs1/AiOutputFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zalvoria::Gs1 {
namespace {

constexpr int32_t kGuard = 4;

class AiOutputFormatTest : public testing::Test {
protected:
    AiOutputFormatTest()
    {
        own[static_cast<int32_t>(TextKind::Header)].set("h", 1);
        own[static_cast<int32_t>(TextKind::Separator)].set("s", 1);
        own[static_cast<int32_t>(TextKind::Trailer)].set("t", 1);
    }

    // One piece of the frame of an element of `row` whose AI is `found`, written into
    // a buffer of exactly the length the frame gives for it, with guards behind.
    std::string piece(const AiRow& row, bool start, bool withText, const char* found = "10")
    {
        ElementFrame frame;
        format.composeFrame(row, own, frame);
        const int32_t length = start ? frame.startLength(withText) : frame.endLength(withText);
        std::vector<char> buffer(static_cast<size_t>(length) + kGuard, '#');
        const char* end = start ? frame.writeElementStart(buffer.data(), withText, found)
                                : frame.writeElementEnd(buffer.data(), withText);
        EXPECT_EQ(end, buffer.data() + length);
        EXPECT_EQ(std::string(buffer.end() - kGuard, buffer.end()), std::string(kGuard, '#'));
        return std::string(buffer.data(), static_cast<size_t>(length));
    }

    const AiRow batch{"10", FieldKind::Variable, 20, FieldForm::Plain, false, "Batch or Lot Number"};
    AiOutputFormat::OwnTexts own;
    AiOutputFormat format;
};

TEST_F(AiOutputFormatTest, ComposesTheTextsAroundTheDataByStyle)
{
    struct Case {
        AiStyle style;
        bool texts; // the header before, the trailer after
        const char* start;
        const char* end;
    };
    const Case cases[] = {
        /* 0*/ {AiStyle::Digits, true, "h10s", "t"},
        /* 1*/ {AiStyle::Parentheses, true, "h(10)s", "t"},
        /* 2*/ {AiStyle::XmlElement, true, "h<Element AI=\"10\">s", "</Element>t"},
        /* 3*/ {AiStyle::NotWritten, true, "hs", "t"},
        /* 4*/ {AiStyle::XmlElement, false, "<Element AI=\"10\">s", "</Element>"},
        /* 5*/ {static_cast<AiStyle>(7), true, "hs", "t"}, // an unknown style writes no AI
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        format.mStyle = c.style;
        EXPECT_EQ(piece(batch, true, c.texts), c.start);
        EXPECT_EQ(piece(batch, false, c.texts), c.end);
    }
}

TEST_F(AiOutputFormatTest, ACommonTextStandsForTheAisOwn)
{
    format.mStyle = AiStyle::Parentheses;
    format.mCommonHeader.set("HEAD", 4);
    format.mCommonTrailer.set("TAIL", 4);
    EXPECT_EQ(piece(batch, true, true), "HEAD(10)s");
    EXPECT_EQ(piece(batch, false, true), "TAIL");
    format.mCommonHeader.clear();
    EXPECT_EQ(piece(batch, true, true), "h(10)s");
}

TEST_F(AiOutputFormatTest, AFamilyTakesItsFourthDigitFromTheAiFound)
{
    const AiRow measure{"310", FieldKind::Fixed, 6, FieldForm::Measure, true, "Net weight"};
    own[static_cast<int32_t>(TextKind::Header)].clear();
    own[static_cast<int32_t>(TextKind::Separator)].clear();
    format.mStyle = AiStyle::XmlElement;
    EXPECT_EQ(piece(measure, true, true, "3103"), "<Element AI=\"3103\">");
    EXPECT_EQ(piece(measure, true, true, "3109"), "<Element AI=\"3109\">");
}

} // namespace
} // namespace Zalvoria::Gs1
