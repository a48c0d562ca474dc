#include "gs1/AiOutputFormat.h"
#include "gs1/Gs1Dimension.h"
#include "gs1/Gs1PlainDefinitions.h"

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
        batch.define({AiClass::VariableLength, "10", FieldKind::Variable, 20, 32, "Batch or Lot Number"});
        batch.text(TextKind::Header).set("h", 1);
        batch.text(TextKind::Separator).set("s", 1);
        batch.text(TextKind::Trailer).set("t", 1);
    }

    // One piece of the element's frame, written into a buffer of exactly the length
    // the frame gives for it, with guards behind.
    std::string piece(const Gs1ElementString& definition, bool start, bool withText)
    {
        ElementFrame frame;
        format.composeFrame(definition, frame);
        const int32_t length = start ? frame.startLength(withText) : frame.endLength(withText);
        std::vector<char> buffer(static_cast<size_t>(length) + kGuard, '#');
        const char* end = start ? frame.writeElementStart(buffer.data(), withText, definition.aiCode())
                                : frame.writeElementEnd(buffer.data(), withText);
        EXPECT_EQ(end, buffer.data() + length);
        EXPECT_EQ(std::string(buffer.end() - kGuard, buffer.end()), std::string(kGuard, '#'));
        return std::string(buffer.data(), static_cast<size_t>(length));
    }

    Gs1VariableLength batch;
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
    Gs1Dimension measure;
    measure.define({AiClass::Dimension, "310", FieldKind::Fixed, 6, 32, "Net weight"});
    format.mStyle = AiStyle::XmlElement;
    ASSERT_TRUE(measure.setFoundAi("3103"));
    EXPECT_EQ(piece(measure, true, true), "<Element AI=\"3103\">");
    ASSERT_TRUE(measure.setFoundAi("3109"));
    EXPECT_EQ(piece(measure, true, true), "<Element AI=\"3109\">");
}

} // namespace
} // namespace Zalvoria::Gs1
