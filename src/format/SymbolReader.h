#pragma once

#include "format/Gs1FormatRequest.h"
#include "interface/LineObserver.h"
#include "interface/Reader.h"
#include "symbology/AffixTable.h"
#include "symbology/ZalId.h"

#include <cstdint>

namespace Zalvoria::Menu {
class MultiMenu;
}

namespace Zalvoria::Format {

// What a reader of this family does with a symbol it decodes. A menu code, data that
// begins with the lead-in "9900", is executed as a line of commands, which takes effect
// once it is executed whole. GS1 data is sent as the GS1 settings format it, behind the
// identifier the decoder gives. Other data is sent between the prefix and suffix of its
// symbology (QRC, IDM, PDF, as the decoder names it), an AIM marker affix standing for
// the identifier; a symbology the affix menu has no name for sends its data as it is.
class SymbolReader {
public:
    SymbolReader(Menu::MultiMenu& menus, Gs1FormatRequest& request, const AffixTable& affixes);

    // What is sent goes into `output` (of `capacity` bytes, room for a NUL after it
    // included); the observer hears the commands of a menu code.
    ReaderAnswer read(const ScannedSymbol& symbol, char* output, int32_t capacity, LineObserver* observer);

    // The affix menu's code for a symbology name; -1 for none or a name it does not know.
    int32_t affixCodeOf(const char* name) const;

private:
    int32_t frame(const ScannedSymbol& symbol, char* output, int32_t capacity) const;

    Menu::MultiMenu& mMenus;
    Gs1FormatRequest& mRequest;
    const AffixTable& mAffixes;
    ZalId mNames;
};

} // namespace Zalvoria::Format
