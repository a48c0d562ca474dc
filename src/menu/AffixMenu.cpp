#include "menu/AffixMenu.h"

#include "interface/Result.h"
#include "menu/SettingsElement.h"
#include "util/StringUtil.h"

namespace Zalvoria::Menu {

namespace {

const MenuSpec& kSpec = kAffixMenuSpec;

// The affixes a command works on.
AffixKind kindOf(const CommandSpec& spec)
{
    return spec.sets == Setting::Prefixes ? AffixKind::Prefix : AffixKind::Suffix;
}

// The command under which each kind of affix is saved.
const char* lineName(AffixKind kind)
{
    return setCommandOf(kSpec, kind == AffixKind::Prefix ? Setting::Prefixes : Setting::Suffixes)->name;
}

constexpr char kAllName[] = "ALL";
constexpr char kEntryName[] = "KK";
constexpr int32_t kMaxNameLength = AffixMenu::kMaxNameLength;
// An entry's symbology name and its affix in hexadecimal, each with its NUL.
constexpr int32_t kEntryCmCapacity = kMaxNameLength + 1;
constexpr int32_t kEntryContentCapacity = 2 * kUserTextMaxLength + 1;
static_assert(sizeof kEntryName - 1 == 2);

bool isAll(const char* bytes, int32_t length)
{
    return length == 3 && StringUtil::StartsWith(bytes, kAllName, 3);
}

} // namespace

AffixMenu::AffixMenu()
    : ByteTextMenu(kSpec)
{
    for (int32_t i = 0; i < mSymbologies.count(); ++i)
        mAffixes.addCode(mSymbologies.codeAt(i));
}

void AffixMenu::copyState(State& state) const
{
    mEntry.copyState(state.entry);
    state.affixes = mAffixes;
    state.selectAll = mSelectAll;
    state.selectedCount = mSelectedCount;
    for (int32_t i = 0; i < kMaxSelected; ++i)
        state.selected[i] = mSelected[i];
}

void AffixMenu::restoreState(const State& state)
{
    mEntry.restoreState(state.entry);
    mAffixes = state.affixes;
    mSelectAll = state.selectAll;
    mSelectedCount = state.selectedCount;
    for (int32_t i = 0; i < kMaxSelected; ++i)
        mSelected[i] = state.selected[i];
}

int32_t AffixMenu::applyCommand(int32_t id)
{
    const CommandSpec& spec = kSpec.commands[id];
    if (spec.kind == CommandKind::Action) {
        mAffixes.clearAll(kindOf(spec));
        return kSuccess;
    }
    mEntry.start(id, spec.sequenceCount);
    return kSuccess;
}

int32_t AffixMenu::takeSequence(int32_t command, int32_t stepsLeft, const char* bytes, int32_t length)
{
    const CommandSpec& spec = kSpec.commands[command];
    if (spec.kind != CommandKind::Text)
        return kFailure;
    if (operationOf(spec) == Operation::ClearListed) {
        if (parseSymbologyList(bytes, length) != kSuccess)
            return kFailure;
        return clearSelected(kindOf(spec));
    }
    // The first sequence is the list, the second the affix.
    if (stepsLeft == 1)
        return parseSymbologyList(bytes, length);
    if (stepsLeft == 0)
        return setSelected(kindOf(spec), bytes, length);
    return kFailure;
}

// "ALL", or names of the symbology table separated by commas, at most kMaxSelected.
// A list that fails selects nothing, so the affix sequence that follows a refused
// list changes no affix.
int32_t AffixMenu::parseSymbologyList(const char* bytes, int32_t length)
{
    mSelectedCount = 0;
    mSelectAll = isAll(bytes, length);
    if (mSelectAll || selectNames(bytes, length) == kSuccess)
        return kSuccess;
    mSelectedCount = 0;
    return kFailure;
}

int32_t AffixMenu::selectNames(const char* bytes, int32_t length)
{
    int32_t nameStart = 0;
    for (int32_t i = 0; i <= length; ++i) {
        if (i < length && bytes[i] != ',') {
            if (i - nameStart == kMaxNameLength)
                return kFailure;
            continue;
        }
        if (selectName(bytes + nameStart, i - nameStart) != kSuccess)
            return kFailure;
        nameStart = i + 1;
    }
    return kSuccess;
}

int32_t AffixMenu::selectName(const char* name, int32_t length)
{
    if (mSelectedCount == kMaxSelected)
        return kFailure;
    const int32_t code = mSymbologies.symbologyCode(name, length);
    if (code == Format::ZalId::kUnknown)
        return kFailure;
    mSelected[mSelectedCount++] = code;
    return kSuccess;
}

int32_t AffixMenu::setSelected(AffixKind kind, const char* bytes, int32_t length)
{
    if (mSelectAll) {
        mAffixes.setAll(kind, bytes, length);
        return kSuccess;
    }
    for (int32_t i = 0; i < mSelectedCount; ++i) {
        if (mAffixes.set(kind, mSelected[i], bytes, length) != kSuccess)
            return kFailure;
    }
    return kSuccess;
}

int32_t AffixMenu::clearSelected(AffixKind kind)
{
    return setSelected(kind, nullptr, 0);
}

int32_t AffixMenu::saveLine(char* buffer, int32_t capacity)
{
    if (!buffer || capacity <= 0)
        return kFailure;
    buffer[0] = '\0';
    const bool saved = saveKind(AffixKind::Prefix, buffer, capacity) == kSuccess
        && StringUtil::Append("\n", buffer, capacity) == kSuccess
        && saveKind(AffixKind::Suffix, buffer, capacity) == kSuccess;
    return saved ? kSuccess : kFailure;
}

// `<UNM cm="PREBK2">`, a `KK` element per non-empty affix with the symbology's name
// and the affix in hexadecimal, `</UNM>`.
int32_t AffixMenu::saveKind(AffixKind kind, char* line, int32_t capacity) const
{
    const SettingsElement settings(kSpec.fileTag, lineName(kind));
    const int32_t used = StringUtil::Length(line);
    if (settings.buildStartTag(line + used, capacity - used) != kSuccess)
        return kFailure;
    for (int32_t i = 0; i < mAffixes.count(); ++i) {
        const int32_t code = mAffixes.codeAt(i);
        char affix[AffixTable::kAffixStorage];
        if (mAffixes.copy(kind, code, affix, sizeof affix) != kSuccess)
            return kFailure;
        if (affix[0] == '\0')
            continue;
        const char* name = mSymbologies.symbologyName(code);
        SettingsElement entry(kEntryName, name ? name : "");
        if (StringUtil::EncodeHex(
                affix, StringUtil::Length(affix), entry.textBuffer(), SettingsElement::kTextCapacity)
                != kSuccess
            || entry.appendElement(line, capacity) != kSuccess)
            return kFailure;
    }
    return settings.appendEndTag(line, capacity);
}

void AffixMenu::beginLoad()
{
    mPrefixLoaded = false;
    mSuffixLoaded = false;
}

int32_t AffixMenu::loadLine(const char* line, int32_t /*size*/)
{
    if (!mPrefixLoaded && loadKind(AffixKind::Prefix, line) == kSuccess)
        mPrefixLoaded = true;
    else if (!mSuffixLoaded && loadKind(AffixKind::Suffix, line) == kSuccess)
        mSuffixLoaded = true;
    return mPrefixLoaded && mSuffixLoaded ? kSuccess : kFailure;
}

// A line that holds the open tag of its kind empties every affix of that kind and
// sets those its entries name; "ALL" sets every one and ends the line.
int32_t AffixMenu::loadKind(AffixKind kind, const char* line)
{
    SettingsElement settings(kSpec.fileTag, lineName(kind));
    if (!line || settings.buildStartTag(settings.textBuffer(), SettingsElement::kTextCapacity) != kSuccess
        || settings.countOccurrences(line) == 0)
        return kFailure;
    SettingsElement entry(kEntryName);
    const int32_t entries = entry.countElements(line);
    mAffixes.clearAll(kind);
    for (int32_t n = 0; n < entries; ++n) {
        char name[kEntryCmCapacity];
        char hex[kEntryContentCapacity];
        if (entry.nthCmValue(name, sizeof name, n, line) != kSuccess
            || entry.nthContent(hex, sizeof hex, n, line) != kSuccess)
            return kFailure;
        char bytes[AffixTable::kAffixStorage];
        const int32_t length = StringUtil::DecodeHex(hex, bytes, sizeof bytes);
        const int32_t nameLength = StringUtil::Length(name);
        if (isAll(name, nameLength)) {
            mAffixes.setAll(kind, bytes, length);
            return kSuccess;
        }
        if (mAffixes.set(kind, mSymbologies.symbologyCode(name, nameLength), bytes, length) != kSuccess)
            return kFailure;
    }
    return kSuccess;
}

} // namespace Zalvoria::Menu
