#pragma once

#include "gs1/AiOutputFormat.h"
#include "gs1/AiTable.h"

#include <cstdint>

namespace Zalvoria::Gs1 {
class Gs1FormatSettings;
}

namespace Zalvoria::Menu {

// The list of AIs that the GS1 menu's text and order commands take as a byte
// sequence: the word ALL, or AIs of up to four digits separated by commas ("01,10,3103").
class AiList {
public:
    // As many entries as the order list it may become.
    static constexpr int32_t kCapacity = Gs1::kAiCount;
    static constexpr int32_t kMaxDigits = 4;

    // Reads the list. An empty list, an empty entry (a leading, doubled or trailing
    // comma), a byte that is neither digit nor comma, a fifth digit and a 135th entry
    // fail; a list that fails holds no entries, so nothing is applied to part of it.
    int32_t parseAiList(const char* bytes, int32_t length, const Gs1::Gs1FormatSettings& settings);

    // The list becomes the AI order list; ALL is no order and fails.
    int32_t setOrderFromList(Gs1::Gs1FormatSettings& settings) const;
    // Sets the text of that kind: the common text for ALL, else each listed AI's own
    // text, and then empties the common text, which would stand in for them.
    int32_t setTextForList(
        Gs1::TextKind kind, const char* text, int32_t length, Gs1::Gs1FormatSettings& settings) const;
    // Empties the text of that kind of every AI for ALL, else of each listed AI.
    int32_t clearTextForList(Gs1::TextKind kind, Gs1::Gs1FormatSettings& settings) const;

    bool isAll() const { return mAiListAll; }
    int32_t count() const { return mAiListCount; }
    const char* at(int32_t index) const { return mAiList[index]; }

private:
    int32_t storeEntry(const char* digits, int32_t length, const Gs1::Gs1FormatSettings& settings);

    bool mAiListAll = false;
    int32_t mAiListCount = 0;
    char mAiList[kCapacity][kMaxDigits + 1] = {};
};

} // namespace Zalvoria::Menu
