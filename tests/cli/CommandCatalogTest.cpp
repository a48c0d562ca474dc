#include "CommandCatalog.h"
#include "SettingsLines.h"
#include "TextSetting.h"

#include "CommandSpecs.h"

#include <gtest/gtest.h>

#include <string>

namespace Zalvoria::Tool {
namespace {

constexpr TextOption kTextOptions[] = {TextOption::Prefix, TextOption::Suffix, TextOption::Header,
    TextOption::Separator, TextOption::Trailer, TextOption::Fnc1, TextOption::Order};

// The option that composes the command, setting its text or emptying it; null for none.
const TextOption* optionComposing(const CommandSpec& spec)
{
    for (const TextOption& option : kTextOptions) {
        if (setSpecOf(option) == &spec || clearSpecOf(option) == &spec)
            return &option;
    }
    return nullptr;
}

// Every command that a menu declares has the tool's words: what it does, and what each
// of its values means; every text command has the option that composes it, and an
// example is one of its option's.
TEST(CommandCatalog, HasTheToolsWordsForEveryCommandAndAnOptionForEveryTextCommand)
{
    int32_t commands = 0;
    for (const MenuSpec* menu : kMenuSpecs) {
        for (int32_t i = 0; i < menu->count; ++i) {
            const CommandSpec& spec = menu->commands[i];
            SCOPED_TRACE(std::string(menu->prefix) + spec.name);
            ++commands;
            const CommandMeaning* meaning = CommandCatalog::find(*menu, spec);
            ASSERT_NE(meaning, nullptr);
            ASSERT_NE(meaning->does, nullptr);
            EXPECT_NE(std::string(meaning->does), "");
            if (spec.kind == CommandKind::Value) {
                ASSERT_LT(static_cast<size_t>(spec.maximum), meaning->values.size());
                for (int32_t value = 0; value <= spec.maximum; ++value) {
                    ASSERT_NE(meaning->values[static_cast<size_t>(value)], nullptr) << value;
                    EXPECT_NE(std::string(meaning->values[static_cast<size_t>(value)]), "") << value;
                }
            }
            const TextOption* option = optionComposing(spec);
            if (spec.kind == CommandKind::Text) {
                EXPECT_NE(option, nullptr);
            }
            if (meaning->hasExample) {
                ASSERT_NE(option, nullptr);
                EXPECT_EQ(meaning->example.option, *option);
            }
        }
    }
    EXPECT_EQ(commands, 35);
}

// The first line of every plan, and of every sheet, restores every default.
TEST(CommandCatalog, TheRestoreLineHoldsEveryCommandTheSpecificationsMarkInTheMenusOrder)
{
    EXPECT_EQ(SettingsLines::restoreLine(), "GS1DFT;PRECA2;SUFCA2;KBDDFT;DBGDFT");
}

} // namespace
} // namespace Zalvoria::Tool
