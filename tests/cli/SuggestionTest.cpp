/*
 * Checks that nearestWord picks the intended word from a list for small typing slips, and gives an
 * empty string when nothing is near.
 */
#include "Suggestion.h"

#include <gtest/gtest.h>

namespace Zalvoria::Tool {
namespace {

TEST(Suggestion, OffersTheNearestWordWithinAFewSlips)
{
    const std::vector<std::string> words{
        "exec", "format", "show", "defaults", "commands", "help", "--version"};
    // An empty `meant` expects no suggestion: `version` lacks two characters and still finds
    // `--version`, but `x` and empty input find nothing.
    struct {
        const char* typed;
        const char* meant;
    } const cases[] = {
        /* 0*/ {"exce", "exec"}, // two neighbours swapped
        /* 1*/ {"exe", "exec"},
        /* 2*/ {"fromat", "format"},
        /* 3*/ {"shw", "show"},
        /* 4*/ {"default", "defaults"},
        /* 5*/ {"comands", "commands"},
        /* 6*/ {"version", "--version"},
        /* 7*/ {"frobnicate", ""},
        /* 8*/ {"x", ""},
        /* 9*/ {"", ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        EXPECT_EQ(nearestWord(cases[i].typed, words), cases[i].meant);
    }
}

} // namespace
} // namespace Zalvoria::Tool
