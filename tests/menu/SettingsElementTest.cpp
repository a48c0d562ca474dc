#include "menu/SettingsElement.h"
#include "interface/Result.h"

#include <gtest/gtest.h>

#include <string>

namespace Zalvoria::Menu {
namespace {

constexpr char kAffixLine[] = "<UNM cm=\"PREBK2\"><KK cm=\"GS1\">5D</KK><KK cm=\"QRC\">0D</KK></UNM>";

std::string content(const SettingsElement& element, int32_t n, const char* line, int32_t capacity = 16)
{
    char output[16] = "untouched";
    return element.nthContent(output, capacity, n, line) == kSuccess ? output : std::string("!") + output;
}

std::string cmValue(const SettingsElement& element, int32_t n, const char* line, int32_t capacity = 16)
{
    char output[16] = "untouched";
    return element.nthCmValue(output, capacity, n, line) == kSuccess ? output : std::string("!") + output;
}

TEST(SettingsElementWrite, BuildsTheFixedFormWithAndWithoutAttribute)
{
    char line[64] = "";
    SettingsElement alt("KBD", "ALT");
    ASSERT_EQ(alt.setText("2"), kSuccess);
    ASSERT_EQ(alt.appendElement(line, sizeof line), kSuccess);
    SettingsElement root("ZalMenu");
    ASSERT_EQ(root.appendElement(line, sizeof line), kSuccess);
    EXPECT_STREQ(line, "<KBD cm=\"ALT\">2</KBD><ZalMenu></ZalMenu>");

    char tag[16];
    EXPECT_EQ(alt.buildStartTag(tag, 14), kFailure);
    EXPECT_EQ(alt.buildStartTag(tag, 15), kSuccess);
    EXPECT_STREQ(tag, "<KBD cm=\"ALT\">");
    char end[16] = "x";
    EXPECT_EQ(alt.appendEndTag(end, 7), kFailure);
    EXPECT_EQ(alt.appendEndTag(end, 8), kSuccess);
    EXPECT_STREQ(end, "x</KBD>");
}

TEST(SettingsElementWrite, AppendsAWholeElementOrNothing)
{
    SettingsElement alt("KBD", "ALT");
    alt.setText("2");
    // "ab" + 21 characters of element needs 24 with the NUL.
    char line[32] = "ab";
    EXPECT_EQ(alt.appendElement(line, 23), kFailure);
    EXPECT_STREQ(line, "ab");
    EXPECT_EQ(alt.appendElement(line, 24), kSuccess);
    EXPECT_STREQ(line, "ab<KBD cm=\"ALT\">2</KBD>");

    // The content buffer holds at most 100 characters.
    EXPECT_EQ(alt.setText(std::string(100, '1').c_str()), kSuccess);
    EXPECT_EQ(alt.setText(std::string(101, '1').c_str()), kFailure);
}

TEST(SettingsElementRead, FindsContentByTheExactStartTag)
{
    struct Case {
        const char* line;
        int32_t result;
        const char* content;
    } cases[] = {
        /* 0*/ {"<KBD cm=\"ALT\">2</KBD>", kSuccess, "2"},
        /* 1*/ {"<DBG cm=\"WRNSAME\">0</DBG><KBD cm=\"ALT\">1</KBD>", kSuccess, "1"},
        /* 2*/ {"<KBD cm=\"ALT\"></KBD>", kSuccess, ""},
        /* 3*/ {"<KBD cm=\"ALT\" >2</KBD>", kFailure, nullptr},
        /* 4*/ {"<kbd cm=\"ALT\">2</kbd>", kFailure, nullptr},
        /* 5*/ {"<KBD cm=\"ALT\">2", kFailure, nullptr},
        /* 6*/ {"</KBD><KBD cm=\"ALT\">3</KBD>", kSuccess, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SettingsElement alt("KBD", "ALT");
        char output[8] = "old";
        EXPECT_EQ(alt.elementContent(output, sizeof output, c.line), c.result);
        EXPECT_STREQ(output, c.result == kSuccess ? c.content : "old");
    }
}

TEST(SettingsElementRead, ContentMustFitTheOutput)
{
    SettingsElement alt("KBD", "ALT");
    const std::string line = "<KBD cm=\"ALT\">" + std::string(101, '7') + "</KBD>";
    char output[SettingsElement::kTextCapacity];
    EXPECT_EQ(alt.elementContent(output, sizeof output, line.c_str()), kFailure);
    const std::string hundred = "<KBD cm=\"ALT\">" + std::string(100, '7') + "</KBD>";
    EXPECT_EQ(
        alt.elementContent(alt.textBuffer(), SettingsElement::kTextCapacity, hundred.c_str()), kSuccess);
    EXPECT_EQ(std::string(alt.text()), std::string(100, '7'));
}

TEST(SettingsElementRead, NestedEntriesOfTheAffixLine)
{
    SettingsElement entry("KK");
    EXPECT_EQ(content(entry, 0, kAffixLine), "5D");
    EXPECT_EQ(content(entry, 1, kAffixLine), "0D");
    EXPECT_EQ(content(entry, 2, kAffixLine), "!untouched");
    EXPECT_EQ(content(entry, 1, kAffixLine, 2), "!untouched");
    EXPECT_EQ(cmValue(entry, 0, kAffixLine), "GS1");
    EXPECT_EQ(cmValue(entry, 1, kAffixLine), "QRC");
    EXPECT_EQ(cmValue(entry, 1, kAffixLine, 3), "!untouched");
    EXPECT_EQ(entry.countElements(kAffixLine), 2);

    SettingsElement line("UNM");
    EXPECT_EQ(cmValue(line, 0, kAffixLine), "PREBK2");
    EXPECT_EQ(line.countElements(kAffixLine), 1);
}

TEST(SettingsElementRead, RejectsEndTagsBeforeTheirStartTagAndTagsWithoutAttribute)
{
    SettingsElement entry("KK");
    EXPECT_EQ(content(entry, 0, "</KK><KK cm=\"GS1\">5D"), "!untouched");
    EXPECT_EQ(cmValue(entry, 0, "<KK>5D</KK>"), "!untouched");
    // The attribute is looked for inside its own tag only.
    EXPECT_EQ(cmValue(entry, 0, "<KK>5D</KK><X cm=\"GS1\">"), "!untouched");
    // A name that only begins with ours is found too.
    EXPECT_EQ(cmValue(entry, 0, "<KKX cm=\"A\">1</KK>"), "A");
}

TEST(SettingsElementRead, CountsOverlappingOccurrences)
{
    SettingsElement element("KK");
    element.setText("aa");
    EXPECT_EQ(element.countOccurrences("aaaa"), 3);
    element.setText("");
    EXPECT_EQ(element.countOccurrences("aaaa"), 0);
    element.setText("<UNM cm=\"PREBK2\">");
    EXPECT_EQ(element.countOccurrences(kAffixLine), 1);
}

} // namespace
} // namespace Zalvoria::Menu
