#pragma once

#include "menu/AiList.h"
#include "menu/ByteTextMenu.h"
#include "menu/Gs1SettingsText.h"

namespace Zalvoria::Gs1 {
class Gs1FormatSettings;
}

namespace Zalvoria::Menu {

// The GS1 menu ("GS1..."): whether GS1 data is formatted, how AIs are shown, the
// header, separator and trailer texts, the FNC1 replacement, the AI order, and the
// date, decimal-point, GTIN and URL options. Value commands take effect in the output
// settings at the refresh that follows a successful line or load; text commands take
// their byte sequences and act at once ("GS1AIHDRBK2;K414C4CK;MNUSAV;K5BK;MNUSAV"
// sets the header of every AI to "[").
class Gs1Menu final : public ByteTextMenu {
public:
    explicit Gs1Menu(Gs1::Gs1FormatSettings& settings);

    void setEnabled(bool on) override;
    void beginLoad() override { mSettingsText.beginLoad(); }
    int32_t loadLine(const char* line, int32_t size) override;
    uint32_t loadedParts() const override { return mSettingsText.loadedParts(); }
    int32_t saveLine(char* buffer, int32_t capacity) override { return mSettingsText.save(buffer, capacity); }
    void restoreDefaults() override;
    void refresh() override;

    // The menu's own state, as a snapshot keeps it: its values, a text command's entry
    // and the AI list it took. The output settings it writes are the library's.
    struct State {
        int32_t values[MenuCommand::kMaxCommands];
        ByteEntry::State entry;
        AiList list;
    };
    void copyState(State& state) const;
    void restoreState(const State& state);

private:
    int32_t applyCommand(int32_t id) override;
    int32_t takeSequence(int32_t command, int32_t stepsLeft, const char* bytes, int32_t length) override;
    // Writes the output setting that a value command's value stands for.
    void publish(Setting setting, int32_t value);
    Gs1::Gs1FormatSettings& settings();

    Gs1::Gs1FormatSettings& mSettings;
    AiList mAiList;
    Gs1SettingsText mSettingsText;
};

} // namespace Zalvoria::Menu
