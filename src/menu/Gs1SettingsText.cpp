#include "menu/Gs1SettingsText.h"

#include "gs1/Gs1FormatSettings.h"
#include "interface/Result.h"
#include "menu/MenuCommand.h"
#include "menu/SettingsElement.h"
#include "util/StringUtil.h"

namespace Zalvoria::Menu {

namespace {

using Gs1::TextKind;
using Gs1::UserText;

const char* const kName = kGs1MenuSpec.fileTag;
// Each text's line is named after the command that sets it.
const char* const kFnc1Name = setCommandOf(kGs1MenuSpec, Setting::Fnc1Text)->name;
const char* const kOrderName = setCommandOf(kGs1MenuSpec, Setting::OrderList)->name;
constexpr char kEntryName[] = "KK";
constexpr char kAllKey[] = "ALL";
// An entry's key is an AI value of up to four digits, or ALL.
constexpr int32_t kKeyCapacity = 5;
constexpr int32_t kOrderTextCapacity = Gs1SettingsText::kOrderTextLength + 1;
constexpr int32_t kOrderHexCapacity = Gs1SettingsText::kOrderHexLength + 1;
static_assert(kOrderHexCapacity <= Gs1SettingsText::kHexCapacity);

// The command under which the texts of each kind are saved.
const char* sectionName(TextKind kind)
{
    return setCommandOf(kGs1MenuSpec, textsOf(kind))->name;
}

bool append(const char* text, char* line, int32_t capacity)
{
    return StringUtil::Append(text, line, capacity) == kSuccess;
}

// "1,10,310" for the values 1, 10 and 310.
bool writeOrderText(const Gs1::Gs1FormatSettings& settings, char* text, int32_t capacity)
{
    text[0] = '\0';
    for (int32_t i = 0; i < settings.mOrderCount; ++i) {
        char number[12];
        if (StringUtil::FormatDecimal(number, sizeof number, static_cast<uint64_t>(settings.mOrderList[i]))
                == 0
            || (i > 0 && !append(",", text, capacity)) || !append(number, text, capacity))
            return false;
    }
    return true;
}

} // namespace

Gs1SettingsText::Gs1SettingsText(MenuCommand& values, Gs1::Gs1FormatSettings& settings)
    : mValues(values)
    , mSettings(settings)
{
}

int32_t Gs1SettingsText::save(char* buffer, int32_t capacity)
{
    if (mValues.saveValues(buffer, capacity) != kSuccess)
        return kFailure;
    for (int32_t i = 0; i < kGs1MenuSpec.textLineCount; ++i) {
        if (!saveText(kGs1MenuSpec.textLines[i], buffer, capacity))
            return kFailure;
    }
    return kSuccess;
}

bool Gs1SettingsText::saveText(Setting text, char* line, int32_t capacity)
{
    switch (text) {
    case Setting::Fnc1Text:
        return saveFnc1Text(line, capacity);
    case Setting::OrderList:
        return saveOrderList(line, capacity);
    default:
        return saveTexts(textKindOf(text), line, capacity);
    }
}

bool Gs1SettingsText::saveFnc1Text(char* line, int32_t capacity)
{
    SettingsElement element(kName, kFnc1Name);
    const UserText& text = mSettings.mFnc1.mText;
    return append("\n", line, capacity)
        && StringUtil::EncodeHex(
               text.text(), text.length(), element.textBuffer(), SettingsElement::kTextCapacity)
        == kSuccess
        && element.appendElement(line, capacity) == kSuccess;
}

bool Gs1SettingsText::saveOrderList(char* line, int32_t capacity)
{
    char text[kOrderTextCapacity];
    const SettingsElement element(kName, kOrderName);
    return append("\n", line, capacity) && writeOrderText(mSettings, text, kOrderTextCapacity)
        && StringUtil::EncodeHex(text, StringUtil::Length(text), mHexText, kHexCapacity) == kSuccess
        && element.appendElement(mHexText, line, capacity) == kSuccess;
}

// The common text alone when there is one, since it stands for every AI's own;
// otherwise each AI's own text, in the AI table's order.
bool Gs1SettingsText::saveTexts(TextKind kind, char* line, int32_t capacity)
{
    SettingsElement section(kName, sectionName(kind));
    if (!append("\n", line, capacity)
        || section.buildStartTag(section.textBuffer(), SettingsElement::kTextCapacity) != kSuccess
        || !append(section.text(), line, capacity))
        return false;
    char text[UserText::kMaxLength + 1];
    const int32_t commonLength = mSettings.commonText(kind, text, sizeof text);
    if (commonLength > 0) {
        if (!saveTextEntry(kAllKey, text, commonLength, line, capacity))
            return false;
    } else {
        int32_t aiValue = 0;
        for (int32_t n = 0;; ++n) {
            const int32_t length = mSettings.aiTextAt(kind, &aiValue, text, sizeof text, n);
            if (length < 0)
                break;
            char key[12];
            if (StringUtil::FormatDecimal(key, sizeof key, static_cast<uint64_t>(aiValue)) == 0
                || !saveTextEntry(key, text, length, line, capacity))
                return false;
        }
    }
    return section.appendEndTag(line, capacity) == kSuccess;
}

bool Gs1SettingsText::saveTextEntry(
    const char* key, const char* text, int32_t length, char* line, int32_t capacity)
{
    SettingsElement entry(kEntryName, key);
    return StringUtil::EncodeHex(text, length, entry.textBuffer(), SettingsElement::kTextCapacity) == kSuccess
        && entry.appendElement(line, capacity) == kSuccess;
}

void Gs1SettingsText::beginLoad()
{
    for (bool& loaded : mLoaded)
        loaded = false;
}

int32_t Gs1SettingsText::loadLine(const char* line, int32_t size)
{
    for (int32_t part = 0; part < kPartCount; ++part) {
        if (!mLoaded[part] && loadPart(part, line, size)) {
            mLoaded[part] = true;
            break;
        }
    }
    for (bool loaded : mLoaded) {
        if (!loaded)
            return kFailure;
    }
    return kSuccess;
}

uint32_t Gs1SettingsText::loadedParts() const
{
    uint32_t parts = 0;
    for (int32_t part = 0; part < kPartCount; ++part) {
        if (mLoaded[part])
            parts |= 1u << part;
    }
    return parts;
}

bool Gs1SettingsText::loadPart(int32_t part, const char* line, int32_t size)
{
    if (part == 0)
        return mValues.loadValues(line, size) == kSuccess;
    return loadText(kGs1MenuSpec.textLines[part - 1], line);
}

bool Gs1SettingsText::loadText(Setting text, const char* line)
{
    switch (text) {
    case Setting::Fnc1Text:
        return loadFnc1Text(line);
    case Setting::OrderList:
        return loadOrderList(line);
    default:
        return loadTexts(textKindOf(text), line);
    }
}

bool Gs1SettingsText::loadFnc1Text(const char* line)
{
    SettingsElement element(kName, kFnc1Name);
    if (element.elementContent(element.textBuffer(), SettingsElement::kTextCapacity, line) != kSuccess)
        return false;
    char bytes[UserText::kMaxLength];
    const int32_t length = StringUtil::DecodeHex(element.text(), bytes, UserText::kMaxLength);
    mSettings.clearFnc1Text();
    if (length > 0)
        mSettings.setFnc1Text(bytes, length);
    return true;
}

// The order list is emptied as soon as its line is found, also when its list then
// does not parse.
bool Gs1SettingsText::loadOrderList(const char* line)
{
    SettingsElement element(kName, kOrderName);
    // Content longer than the longest list is no list.
    if (element.elementContent(mHexText, kOrderHexCapacity, line) != kSuccess)
        return false;
    mSettings.clearOrderList();
    if (mHexText[0] == '\0')
        return true;
    char bytes[kOrderTextCapacity];
    const int32_t length = StringUtil::DecodeHex(mHexText, bytes, sizeof bytes);
    return mOrderList.parseAiList(bytes, length, mSettings) == kSuccess
        && mOrderList.setOrderFromList(mSettings) == kSuccess;
}

// A section found in the file first empties the common text and every AI's own text
// of its kind, so that a loaded file gives exactly its settings whatever came before.
bool Gs1SettingsText::loadTexts(TextKind kind, const char* line)
{
    SettingsElement section(kName, sectionName(kind));
    if (section.buildStartTag(section.textBuffer(), SettingsElement::kTextCapacity) != kSuccess
        || section.countOccurrences(line) == 0)
        return false;
    // The section says every text of its kind: what it does not name is empty.
    mSettings.clearAllTexts(kind);
    SettingsElement entry(kEntryName);
    const int32_t count = entry.countElements(line);
    for (int32_t n = 0; n < count; ++n) {
        bool common = false;
        if (!loadTextEntry(kind, n, line, common))
            return false;
        // A common text stands for every AI's own: later entries are not read.
        if (common)
            break;
    }
    return true;
}

// An entry's text keeps its first 30 bytes, like every other text that is too long.
bool Gs1SettingsText::loadTextEntry(TextKind kind, int32_t n, const char* line, bool& common)
{
    const SettingsElement entry(kEntryName);
    char key[kKeyCapacity];
    if (entry.nthCmValue(key, kKeyCapacity, n, line) != kSuccess
        || entry.nthContent(mHexText, kHexCapacity, n, line) != kSuccess)
        return false;
    char bytes[UserText::kMaxLength];
    const int32_t length = StringUtil::DecodeHex(mHexText, bytes, UserText::kMaxLength);
    common = StringUtil::Length(key) == 3 && StringUtil::StartsWith(key, kAllKey, 3);
    if (common)
        return mSettings.setCommonText(kind, bytes, length) == kSuccess;
    return mSettings.setAiText(kind, key, StringUtil::Length(key), bytes, length) == kSuccess;
}

} // namespace Zalvoria::Menu
