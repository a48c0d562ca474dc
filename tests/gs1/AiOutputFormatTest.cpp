#include "gs1/AiOutputFormat.h"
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
        batch.define("10", 20, "Batch or Lot Number");
        batch.text(TextKind::Header).set("h", 1);
        batch.text(TextKind::Separator).set("s", 1);
        batch.text(TextKind::Trailer).set("t", 1);
    }

    // Writes one piece into exactly `capacity` bytes with guards behind; "<-1>" on -1.
    std::string piece(bool start, int32_t capacity)
    {
        std::vector<char> buffer(static_cast<size_t>(capacity) + kGuard, '#');
        const int32_t written = start ? format.writeElementStart(batch, buffer.data(), capacity)
                                      : format.writeElementEnd(batch, buffer.data(), capacity);
        EXPECT_EQ(std::string(buffer.end() - kGuard, buffer.end()), std::string(kGuard, '#'));
        return written < 0 ? "<-1>" : std::string(buffer.data(), static_cast<size_t>(written));
    }

    Gs1VariableLength batch;
    AiOutputFormat format;
};

TEST_F(AiOutputFormatTest, WritesTheTextsAroundTheDataByStyle)
{
    struct Case {
        int32_t style;
        bool header;
        bool trailer;
        const char* start;
        const char* end;
    };
    const Case cases[] = {
        /* 0*/ {AiOutputFormat::kDigits, true, true, "h10s", "t"},
        /* 1*/ {AiOutputFormat::kParentheses, true, true, "h(10)s", "t"},
        /* 2*/ {AiOutputFormat::kXmlElement, true, true, "h<Element AI=\"10\">s", "</Element>t"},
        /* 3*/ {AiOutputFormat::kDataOnly, true, true, "hs", "t"},
        /* 4*/ {AiOutputFormat::kXmlElement, false, false, "<Element AI=\"10\">s", "</Element>"},
        /* 5*/ {7, true, true, "hs", "t"}, // an unknown style writes no AI
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        format.mStyle = c.style;
        format.mWriteHeader = c.header;
        format.mWriteTrailer = c.trailer;
        const std::string start = c.start;
        const std::string end = c.end;
        EXPECT_EQ(piece(true, static_cast<int32_t>(start.size())), start);
        EXPECT_EQ(piece(true, static_cast<int32_t>(start.size()) - 1), "<-1>");
        EXPECT_EQ(piece(false, static_cast<int32_t>(end.size())), end);
        EXPECT_EQ(piece(false, static_cast<int32_t>(end.size()) - 1), "<-1>");
    }
}

TEST_F(AiOutputFormatTest, ACommonTextStandsForTheAisOwn)
{
    format.mStyle = AiOutputFormat::kParentheses;
    format.mCommonHeader.set("HEAD", 4);
    format.mCommonTrailer.set("TAIL", 4);
    EXPECT_EQ(piece(true, 16), "HEAD(10)s");
    EXPECT_EQ(piece(false, 16), "TAIL");
    format.mCommonHeader.clear();
    EXPECT_EQ(piece(true, 16), "h(10)s");
}

} // namespace
} // namespace Zalvoria::Gs1
