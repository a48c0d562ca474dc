#include "format/SymbolReader.h"

#include "format/AimIdState.h"
#include "interface/CommandWords.h"
#include "interface/Limits.h"
#include "interface/Result.h"
#include "menu/MultiMenu.h"
#include "util/OutputText.h"
#include "util/StringUtil.h"

namespace Zalvoria::Format {

namespace {

// An affix as the reader sends it: its text, up to a NUL it holds, or the identifier
// for the AIM marker.
void appendFramingAffix(const AffixTable::Affix* affix, const char* identifier, OutputText& out)
{
    if (!affix)
        return;
    if (affix->aimMarker)
        out.append(identifier, StringUtil::Length(identifier));
    else
        out.append(affix->bytes, affix->textLength);
}

} // namespace

SymbolReader::SymbolReader(Menu::MultiMenu& menus, Gs1FormatRequest& request, const AffixTable& affixes)
    : mMenus(menus)
    , mRequest(request)
    , mAffixes(affixes)
{
}

ReaderAnswer SymbolReader::read(
    const ScannedSymbol& symbol, char* output, int32_t capacity, LineObserver* observer)
{
    ReaderAnswer answer;
    if (StringUtil::StartsWith(symbol.data, kMenuCodeLeadIn, kMenuCodeLeadInLength)) {
        answer.kind = ReaderAnswer::Kind::MenuCode;
        answer.done = mMenus.executeMenuCode(symbol.data, symbol.length, observer) == kSuccess;
        if (answer.done)
            mMenus.refreshAll();
        return answer;
    }
    if (symbol.gs1) {
        AimIdState aim;
        aim.useIdentifier(symbol.identifier);
        answer.length = mRequest.format(output, capacity, symbol.data, symbol.length, aim);
    } else {
        answer.length = frame(symbol, output, capacity);
    }
    answer.done = answer.length >= 0;
    return answer;
}

int32_t SymbolReader::frame(const ScannedSymbol& symbol, char* output, int32_t capacity) const
{
    OutputText out(output, capacity);
    const int32_t code = affixCodeOf(symbol.affixSymbology);
    if (code >= 0)
        appendFramingAffix(mAffixes.find(AffixKind::Prefix, code), symbol.identifier, out);
    out.append(symbol.data, symbol.length);
    if (code >= 0)
        appendFramingAffix(mAffixes.find(AffixKind::Suffix, code), symbol.identifier, out);
    return out.finish();
}

int32_t SymbolReader::affixCodeOf(const char* name) const
{
    if (!name)
        return kNone;
    const int32_t code = mNames.symbologyCode(name, StringUtil::Length(name));
    return code == ZalId::kUnknown ? kNone : code;
}

} // namespace Zalvoria::Format
