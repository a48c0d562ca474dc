#pragma once

#include "gs1/AiRegistry.h"
#include "gs1/Gs1FormatSettings.h"
#include "menu/AiList.h"
#include "menu/MenuCommand.h"
#include "menu/SettingsElement.h"

#include <cstdint>

namespace Zalvoria::Menu {

// The length of the name of the GS1 menu's line of a text: its set command.
constexpr int32_t lineNameLength(Setting text)
{
    return nameLength(setCommandOf(kGs1MenuSpec, text)->name);
}

// The GS1 menu's six lines of the settings file: its values, then the FNC1 text, the
// order list, and the header, separator and trailer texts, all bytes in hexadecimal:
//   <GS1 cm="ENA">1</GS1><GS1 cm="AIENA">2</GS1>...
//   <GS1 cm="FNCBK2"></GS1>
//   <GS1 cm="ORDBK2">312C3130</GS1>                          (the list "1,10")
//   <GS1 cm="AIHDRBK2"><KK cm="ALL">5B</KK></GS1>            (a common header "[")
//   <GS1 cm="AISPRBK2"><KK cm="10">2A</KK></GS1>             (AI 10's own separator "*")
//   <GS1 cm="AITRLBK2"></GS1>
// A load takes at most one of them from each line, so they may come in any order.
class Gs1SettingsText {
public:
    // The values line and a line for each text.
    static constexpr int32_t kPartCount = 1 + kGs1MenuSpec.textLineCount;
    static constexpr int32_t kHexCapacity = 4030;

    // The longest value command name, and the digits of the longest value a file can
    // bring ("-2147483648").
    static constexpr int32_t kLongestValueName = 9;
    static constexpr int32_t kValueDigits = 11;
    // An AI value as an entry's key or in the order list: up to four digits.
    static constexpr int32_t kAiValueDigits = Gs1::Gs1AiCode::kTextCapacity - 1;
    // The order list's text: every entry with its comma but the last.
    static constexpr int32_t kOrderTextLength
        = Gs1::Gs1FormatSettings::kOrderCapacity * (kAiValueDigits + 1) - 1;
    static constexpr int32_t kOrderHexLength = 2 * kOrderTextLength;
    static constexpr int32_t kTextHexLength = 2 * Gs1::UserText::kMaxLength;
    // The tag of the menu's elements.
    static constexpr int32_t kTagLength = nameLength(kGs1MenuSpec.fileTag);

    // The six lines with every setting at its largest: every value of the longest
    // width, the FNC1 text, an order list of 134 four-digit AIs, and a header,
    // separator and trailer of 30 bytes for every definition; with the line feeds.
    static constexpr int32_t kLargestTextLength = MenuCommand::kMaxCommands
            * SettingsElement::writtenLength(kTagLength, kLongestValueName, kValueDigits)
        + SettingsElement::writtenLength(kTagLength, lineNameLength(Setting::Fnc1Text), kTextHexLength)
        + SettingsElement::writtenLength(kTagLength, lineNameLength(Setting::OrderList), kOrderHexLength)
        + 3
            * SettingsElement::writtenLength(kTagLength, lineNameLength(Setting::Headers),
                Gs1::AiRegistry::kDefinitionCapacity* SettingsElement::writtenLength(
                    2, kAiValueDigits, kTextHexLength))
        + kPartCount - 1;

    Gs1SettingsText(MenuCommand& values, Gs1::Gs1FormatSettings& settings);

    int32_t save(char* buffer, int32_t capacity);
    void beginLoad();
    // kSuccess once all six parts have been loaded.
    int32_t loadLine(const char* line, int32_t size);
    // Bit n for each of the six parts loaded since beginLoad, in the order above.
    uint32_t loadedParts() const;

private:
    // Part 0 is the values line, part n the line of the menu's n-th text.
    bool loadPart(int32_t part, const char* line, int32_t size);
    bool loadText(Setting text, const char* line);
    bool saveText(Setting text, char* line, int32_t capacity);
    bool loadFnc1Text(const char* line);
    bool loadOrderList(const char* line);
    bool loadTexts(Gs1::TextKind kind, const char* line);
    bool loadTextEntry(Gs1::TextKind kind, int32_t n, const char* line, bool& common);

    bool saveFnc1Text(char* line, int32_t capacity);
    bool saveOrderList(char* line, int32_t capacity);
    bool saveTexts(Gs1::TextKind kind, char* line, int32_t capacity);
    bool saveTextEntry(const char* key, const char* text, int32_t length, char* line, int32_t capacity);

    MenuCommand& mValues;
    Gs1::Gs1FormatSettings& mSettings;
    // The order list read from a file: a list of its own, so that a load leaves the
    // list of a text command that waits for its text as the user entered it.
    AiList mOrderList;
    char mHexText[kHexCapacity] = {};
    bool mLoaded[kPartCount] = {};
};

} // namespace Zalvoria::Menu
