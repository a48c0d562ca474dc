#pragma once

#include "interface/Limits.h"
#include "menu/ByteTextMenu.h"
#include "menu/MenuCommand.h"
#include "menu/SettingsElement.h"
#include "symbology/AffixTable.h"
#include "symbology/ZalId.h"

namespace Zalvoria::Menu {

// The menu keeps its affixes in the table that the format request reads too.
using Format::AffixKind;
using Format::AffixTable;

// The prefixes and suffixes per symbology. "PREBK2" and "SUFBK2" take two byte
// sequences (a symbology list, then the affix), "PRECL2" and "SUFCL2" one (the list),
// "PRECA2" and "SUFCA2" none. A list is "ALL" or names of the symbology table joined
// by commas: "PREBK2;K475331K;MNUSAV;K0241K;MNUSAV" sets the GS1 prefix to 0x02 'A'.
class AffixMenu final : public ByteTextMenu {
public:
    static constexpr int32_t kMaxSelected = kMaxSymbologiesPerList;
    // The longest symbology name an entry of the settings file may carry.
    static constexpr int32_t kMaxNameLength = 10;
    // Both lines ("UNM" elements of "KK" entries) with a 30-byte affix of every kind for
    // every entry of the table, and the line feed between them.
    static constexpr int32_t kLargestTextLength = 2
            * SettingsElement::writtenLength(nameLength(kAffixMenuSpec.fileTag),
                nameLength(setCommandOf(kAffixMenuSpec, Setting::Prefixes)->name),
                AffixTable::kCapacity* SettingsElement::writtenLength(
                    2, kMaxNameLength, 2 * kUserTextMaxLength))
        + 1;

    AffixMenu();

    void beginLoad() override;
    // kSuccess once both the prefix line and the suffix line have been read.
    int32_t loadLine(const char* line, int32_t size) override;
    // Bit 0 for the prefixes, bit 1 for the suffixes.
    uint32_t loadedParts() const override { return (mPrefixLoaded ? 1u : 0u) | (mSuffixLoaded ? 2u : 0u); }
    // Two lines: the prefixes, a line feed, the suffixes.
    int32_t saveLine(char* buffer, int32_t capacity) override;

    const AffixTable& affixes() const { return mAffixes; }

    // The menu's state, as a snapshot keeps it: the affixes, a command's entry and the
    // symbology list it took.
    struct State {
        ByteEntry::State entry;
        AffixTable affixes;
        bool selectAll;
        int32_t selectedCount;
        int32_t selected[kMaxSelected];
    };
    void copyState(State& state) const;
    void restoreState(const State& state);

private:
    int32_t applyCommand(int32_t id) override;
    int32_t takeSequence(int32_t command, int32_t stepsLeft, const char* bytes, int32_t length) override;
    int32_t parseSymbologyList(const char* bytes, int32_t length);
    int32_t selectNames(const char* bytes, int32_t length);
    int32_t selectName(const char* name, int32_t length);
    int32_t setSelected(AffixKind kind, const char* bytes, int32_t length);
    int32_t clearSelected(AffixKind kind);
    int32_t saveKind(AffixKind kind, char* line, int32_t capacity) const;
    int32_t loadKind(AffixKind kind, const char* line);

    AffixTable mAffixes;
    bool mSelectAll = false;
    int32_t mSelectedCount = 0;
    int32_t mSelected[kMaxSelected] = {};
    Format::ZalId mSymbologies;
    bool mPrefixLoaded = false;
    bool mSuffixLoaded = false;
};

} // namespace Zalvoria::Menu
