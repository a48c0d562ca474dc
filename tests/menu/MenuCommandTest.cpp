#include "menu/MenuCommand.h"
#include "interface/Result.h"

#include <gtest/gtest.h>

#include <string>

namespace Zalvoria::Menu {
namespace {

using CommandRows::action;
using CommandRows::value;

enum { Dft = 0, Alt = 1, Ten = 2 };

// The keyboard table, with a value command of maximum 10 added.
constexpr CommandSpec kKeyboardRows[] = {
    action("DFT", Setting::Defaults),
    value("ALT", 2, 0, Setting::KeyboardSetting),
    value("TEN", 10, 5, Setting::KeyboardSetting),
};
constexpr MenuSpec kKeyboard{"KBD", "KBD", kKeyboardRows, 3, nullptr, 0};

MenuCommand keyboardTable()
{
    return MenuCommand(kKeyboard);
}

TEST(MenuCommandSearch, RecognisesCommandsAndEchoesExactlyTheirCharacters)
{
    struct Case {
        const char* text;
        int32_t result;
        const char* echo; // when recognised
        int32_t id;
        int16_t value;
    } cases[] = {
        /* 0*/ {"KBDALT1", kSuccess, "KBDALT1", Alt, 1},
        /* 1*/ {"KBDALT12", kSuccess, "KBDALT1", Alt, 1},
        /* 2*/ {"KBDALT0;KBDDFT", kSuccess, "KBDALT0", Alt, 0},
        /* 3*/ {"KBDDFT", kSuccess, "KBDDFT", Dft, 0},
        /* 4*/ {"KBDDFTX", kSuccess, "KBDDFT", Dft, 0},
        /* 5*/ {"KBDTEN10", kSuccess, "KBDTEN10", Ten, 10},
        /* 6*/ {"KBDTEN7X", kSuccess, "KBDTEN7", Ten, 7},
        /* 7*/ {"KBDTEN099", kSuccess, "KBDTEN09", Ten, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MenuCommand table = keyboardTable();
        char echo[32] = "stale";
        ASSERT_EQ(table.Search(echo, sizeof echo, c.text), c.result);
        EXPECT_STREQ(echo, c.echo);
        EXPECT_EQ(table.foundId(), c.id);
        EXPECT_EQ(table.foundValue(), c.value);
    }
}

TEST(MenuCommandSearch, RefusesUnknownCommandsAndValuesAboveTheMaximum)
{
    for (const char* text : {"KBDALT", "kbdalt1", "GS1ALT1", "KBD", "", "KBDALTX", "KBDTEN11"}) {
        SCOPED_TRACE(text);
        MenuCommand table = keyboardTable();
        EXPECT_EQ(table.Search(nullptr, 0, text), kFailure);
    }

    // A value above the maximum is refused, yet the table describes what it read.
    MenuCommand table = keyboardTable();
    EXPECT_EQ(table.Search(nullptr, 0, "KBDALT3"), kFailure);
    EXPECT_EQ(table.foundIndex(), 1);
    EXPECT_EQ(table.foundValue(), 3);
}

TEST(MenuCommandSearch, RefusesACommandWhoseEchoDoesNotFit)
{
    MenuCommand table = keyboardTable();
    char echo[8];
    EXPECT_EQ(table.Search(echo, 4, "KBDALT1"), kFailure); // the prefix fits, the name does not
    EXPECT_EQ(table.Search(echo, 7, "KBDALT1"), kFailure); // the digit does not
    EXPECT_EQ(table.Search(echo, 8, "KBDALT1"), kSuccess);
    EXPECT_STREQ(echo, "KBDALT1");
    EXPECT_EQ(table.Search(echo, 3, "KBDDFT"), kFailure); // not even the prefix
}

TEST(MenuCommandSearch, AValueCommandWithoutDigitsLetsLaterCommandsMatch)
{
    static constexpr CommandSpec rows[]
        = {value("AI", 3, 0, Setting::AiStyle), action("AIX", Setting::Headers)};
    static constexpr MenuSpec spec{"GS1", "GS1", rows, 2, nullptr, 0};
    MenuCommand table(spec);
    char echo[16];
    EXPECT_EQ(table.Search(echo, sizeof echo, "GS1AIX"), kSuccess);
    EXPECT_STREQ(echo, "GS1AIX");
    EXPECT_EQ(table.foundId(), 1);
}

TEST(MenuCommandSearch, AnEmptyPrefixMatchesNamesDirectly)
{
    static constexpr CommandSpec rows[]
        = {action("PREBK2", Setting::Prefixes), action("SUFBK2", Setting::Suffixes)};
    static constexpr MenuSpec spec{"", "UNM", rows, 2, nullptr, 0};
    MenuCommand table(spec);
    char echo[16];
    EXPECT_EQ(table.Search(echo, sizeof echo, "SUFBK2;K41K"), kSuccess);
    EXPECT_STREQ(echo, "SUFBK2");
    EXPECT_EQ(table.foundId(), 1);

    static constexpr MenuSpec noPrefixSpec{nullptr, nullptr, rows, 1, nullptr, 0};
    MenuCommand noPrefix(noPrefixSpec);
    EXPECT_EQ(noPrefix.Search(echo, sizeof echo, "PREBK2"), kFailure);
}

TEST(MenuCommandValues, ApplyRestoreAndLookUpByIdentifier)
{
    MenuCommand table = keyboardTable();
    EXPECT_EQ(table.valueOfId(Ten), 5);
    EXPECT_EQ(table.valueOfId(99), -1);
    EXPECT_EQ(table.valueCommandCount(), 2);

    ASSERT_EQ(table.Search(nullptr, 0, "KBDALT2"), kSuccess);
    table.applyFound();
    EXPECT_EQ(table.valueOfId(Alt), 2);

    // Applying an action changes no value.
    ASSERT_EQ(table.Search(nullptr, 0, "KBDDFT"), kSuccess);
    table.applyFound();
    EXPECT_EQ(table.valueOfId(Alt), 2);

    table.setValueOfId(Ten, 9);
    table.restoreValues();
    EXPECT_EQ(table.valueOfId(Alt), 0);
    EXPECT_EQ(table.valueOfId(Ten), 5);
}

TEST(MenuCommandValues, AFailedSearchAppliesNothing)
{
    MenuCommand table = keyboardTable();
    EXPECT_EQ(table.Search(nullptr, 0, "KBDXYZ"), kFailure);
    EXPECT_EQ(table.foundIndex(), -1);
    table.applyFound();
    EXPECT_EQ(table.valueOfId(Alt), 0);
    EXPECT_EQ(table.foundId(), Dft); // the first command's identifier
}

TEST(MenuCommandValues, CommandsBeyondTheCapacityAreIgnored)
{
    static constexpr MenuSpec spec{"KBD", "KBD", kKeyboardRows, 1, nullptr, 0};
    MenuCommand table(spec);
    EXPECT_EQ(table.count(), 1);
    EXPECT_EQ(table.Search(nullptr, 0, "KBDALT1"), kFailure);
}

} // namespace
} // namespace Zalvoria::Menu
