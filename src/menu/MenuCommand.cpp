#include "menu/MenuCommand.h"

#include "interface/Result.h"
#include "menu/SettingsElement.h"
#include "util/StringUtil.h"

namespace Zalvoria::Menu {

namespace {

constexpr int32_t kNoMatch = -1;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

MenuCommand::MenuCommand(const MenuSpec& spec)
    : mSpec(spec)
    , mCount(spec.count < kMaxCommands ? spec.count : kMaxCommands)
{
    restoreValues();
}

int32_t MenuCommand::Search(char* echo, int32_t echoCapacity, const char* text)
{
    mFoundIndex = -1;
    mFoundLength = 0;
    mValueMissingIndex = -1;
    const char* prefix = mSpec.prefix;
    if (!prefix || !text)
        return kFailure;

    const int32_t p = StringUtil::Length(prefix);
    if (p > 0) {
        if (!StringUtil::StartsWith(text, prefix, p))
            return kFailure;
        if (echo && StringUtil::CopyAll(prefix, echo, echoCapacity) != kSuccess)
            return kFailure;
    }
    char* nameEcho = echo ? echo + p : nullptr;
    const int32_t nameCapacity = echoCapacity - p;

    for (int32_t i = 0; i < mCount; ++i) {
        const int32_t result = kindAt(i) == CommandKind::Value
            ? matchValue(i, nameEcho, nameCapacity, text + p)
            : matchAction(i, nameEcho, nameCapacity, text + p);
        if (result != kNoMatch) {
            mFoundLength += p;
            return result;
        }
    }
    return kFailure;
}

CommandAnswer MenuCommand::check(const char* text)
{
    if (Search(nullptr, 0, text) == kSuccess)
        return CommandAnswer::taken(mFoundLength, mFoundIndex);
    if (mFoundIndex >= 0)
        return CommandAnswer::notMine(Refusal::AboveMaximum, mFoundLength, mFoundIndex);
    if (mValueMissingIndex >= 0) {
        const int32_t length = StringUtil::Length(prefix()) + StringUtil::Length(nameAt(mValueMissingIndex));
        return CommandAnswer::notMine(Refusal::NoValue, length, mValueMissingIndex);
    }
    return CommandAnswer::notMine();
}

// An action matches its name at the start of the text; what follows is left for
// the next command.
int32_t MenuCommand::matchAction(int32_t index, char* echo, int32_t echoCapacity, const char* text)
{
    const char* name = nameAt(index);
    if (!StringUtil::StartsWith(text, name, StringUtil::Length(name)))
        return kNoMatch;
    if (echo && StringUtil::CopyAll(name, echo, echoCapacity) != kSuccess)
        return kNoMatch;
    mFoundIndex = index;
    mFoundValue = 0;
    mFoundLength = StringUtil::Length(name);
    return kSuccess;
}

// A value command reads at most as many digits as its maximum has, so "KBDALT12"
// is ALT with 1, leaving the 2 for the next command.
int32_t MenuCommand::matchValue(int32_t index, char* echo, int32_t echoCapacity, const char* text)
{
    const char* name = nameAt(index);
    const int32_t nameLength = StringUtil::Length(name);
    if (!StringUtil::StartsWith(text, name, nameLength))
        return kNoMatch;
    if (!isDigit(text[nameLength])) {
        if (mValueMissingIndex < 0)
            mValueMissingIndex = index;
        return kNoMatch;
    }
    if (echo && StringUtil::CopyAll(name, echo, echoCapacity) != kSuccess)
        return kNoMatch;

    const int32_t maxDigits = StringUtil::DecimalDigits(maximumAt(index));
    int32_t value = 0;
    int32_t d = 0;
    for (; d < maxDigits && isDigit(text[nameLength + d]); ++d) {
        const char digit[2] = {text[nameLength + d], '\0'};
        if (echo && StringUtil::Append(digit, echo, echoCapacity) != kSuccess)
            return kNoMatch;
        value = value * 10 + (digit[0] - '0');
    }
    mFoundLength = nameLength + d;
    mFoundIndex = index;
    mFoundValue = static_cast<int16_t>(value);
    return value > maximumAt(index) ? kFailure : kSuccess;
}

int32_t MenuCommand::foundId() const
{
    return isValidIndex(mFoundIndex) ? mFoundIndex : 0;
}

void MenuCommand::applyFound()
{
    if (isValidIndex(mFoundIndex) && kindAt(mFoundIndex) == CommandKind::Value)
        mValues[mFoundIndex] = mFoundValue;
}

int16_t MenuCommand::valueOfId(int32_t id) const
{
    return isValidIndex(id) ? static_cast<int16_t>(mValues[id]) : static_cast<int16_t>(-1);
}

void MenuCommand::setValueOfId(int32_t id, int16_t value)
{
    if (isValidIndex(id))
        mValues[id] = value;
}

void MenuCommand::restoreValues()
{
    for (int32_t i = 0; i < mCount; ++i)
        mValues[i] = defaultAt(i);
}

void MenuCommand::copyValues(int32_t (&values)[kMaxCommands]) const
{
    for (int32_t i = 0; i < kMaxCommands; ++i)
        values[i] = i < mCount ? mValues[i] : 0;
}

void MenuCommand::restoreValues(const int32_t (&values)[kMaxCommands])
{
    for (int32_t i = 0; i < mCount; ++i)
        mValues[i] = values[i];
}

int32_t MenuCommand::valueCommandCount() const
{
    int32_t count = 0;
    for (int32_t i = 0; i < mCount; ++i) {
        if (kindAt(i) == CommandKind::Value)
            ++count;
    }
    return count;
}

int32_t MenuCommand::saveValues(char* buffer, int32_t capacity) const
{
    if (!buffer || capacity <= 0)
        return kFailure;
    buffer[0] = '\0';
    for (int32_t i = 0; i < mCount; ++i) {
        if (kindAt(i) != CommandKind::Value)
            continue;
        SettingsElement element(mSpec.fileTag, nameAt(i));
        char* digits = element.textBuffer();
        const int32_t value = mValues[i];
        if (value < 0)
            *digits++ = '-';
        const uint64_t magnitude
            = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        if (StringUtil::FormatDecimal(digits, SettingsElement::kTextCapacity - 1, magnitude) == 0
            || element.appendElement(buffer, capacity) != kSuccess)
            return kFailure;
    }
    return kSuccess;
}

int32_t MenuCommand::loadValues(const char* line, int32_t /*size*/)
{
    for (int32_t i = 0; i < mCount; ++i) {
        if (kindAt(i) != CommandKind::Value)
            continue;
        SettingsElement element(mSpec.fileTag, nameAt(i));
        if (element.elementContent(element.textBuffer(), SettingsElement::kTextCapacity, line) != kSuccess)
            return kFailure;
        // Content that is not all digits, a sign included, reads as 0; so does a number
        // whose low 32 bits are negative, which would be saved with a sign.
        const char* content = element.text();
        const auto value
            = static_cast<int32_t>(StringUtil::ParseDecimal(content, StringUtil::Length(content)));
        mValues[i] = value < 0 ? 0 : value;
    }
    return kSuccess;
}

} // namespace Zalvoria::Menu
