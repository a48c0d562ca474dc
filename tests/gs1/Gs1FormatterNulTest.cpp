#include "gs1/Gs1Formatter.h"
#include "interface/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Zalvoria::Gs1 {
namespace {

// A NUL in the data can never be handed back inside a text, whose length would then
// differ from the result: such data is not a valid element string in any style.
TEST(Gs1FormatterNul, DataHoldingANulIsRefusedInEveryStyle)
{
    const std::string cases[] = {
        /* 0*/ std::string("310\0"
                           "001250",
            10), // in a measure's fourth AI place
        /* 1*/
        std::string("0104912345678904"
                    "392\0"
                    "12",
            22),
        /* 2*/ std::string("10AB\0C", 6), // in a data field
    };
    const auto settings = std::make_unique<Gs1FormatSettings>();
    const auto formatter = std::make_unique<Gs1Formatter>(*settings);
    for (const AiStyle style :
        {AiStyle::NotWritten, AiStyle::Digits, AiStyle::Parentheses, AiStyle::XmlElement}) {
        settings->setStyle(style);
        for (const std::string& data : cases) {
            SCOPED_TRACE(testing::Message()
                << "style " << static_cast<int32_t>(style) << ", " << data.size() << " bytes");
            char output[64] = {};
            FormatResult result;
            EXPECT_EQ(formatter->formatElementString(
                          data.data(), static_cast<int32_t>(data.size()), output, sizeof output, result),
                kNone);
        }
    }
    // The same measure with a digit there is written.
    settings->setStyle(AiStyle::Parentheses);
    char output[64];
    FormatResult result;
    ASSERT_EQ(formatter->formatElementString("3103001250", 10, output, sizeof output, result), 12);
    EXPECT_STREQ(output, "(3103)001250");
}

} // namespace
} // namespace Zalvoria::Gs1
