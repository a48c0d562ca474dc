#include "FormatInput.h"

#include "Digits.h"
#include "Messages.h"

#include "AiSyntax.h"
#include "SettingsView.h"

namespace Zalvoria::Tool {

namespace {

constexpr char kAimFlag = ']';
constexpr size_t kAimIdLength = 3;
constexpr char kOpen = '(';
constexpr char kClose = ')';
constexpr char kEscape = '\\';

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "]C1", "]d2", "]Q3": the flag, the symbology's letter and a modifier character.
bool startsWithAimId(std::string_view typed)
{
    return typed.size() >= kAimIdLength && typed[0] == kAimFlag && isLetter(typed[1])
        && (isLetter(typed[2]) || isDigit(typed[2]));
}

} // namespace

bool FormatInput::read(std::string_view typed, char standIn, const SettingsView& settings)
{
    mTyped = typed;
    mElements.clear();
    mAimId.clear();
    mStarts.clear();
    mWhy.clear();
    size_t start = 0;
    if (startsWithAimId(typed)) {
        mAimId.assign(typed, 1, kAimIdLength - 1);
        start = kAimIdLength;
    }
    mOffset = static_cast<int32_t>(start);
    if (start < typed.size() && typed[start] == kOpen)
        return readBracketed(typed, start, standIn, settings);
    mElements.assign(typed, start, std::string_view::npos);
    for (char& c : mElements) {
        if (c == standIn)
            c = kGroupSeparator;
    }
    return true;
}

bool FormatInput::readBracketed(
    std::string_view typed, size_t start, char standIn, const SettingsView& settings)
{
    for (size_t at = start; at < typed.size();) {
        const std::string position = std::to_string(at);
        const size_t close = typed.find(kClose, at + 1);
        if (close == std::string_view::npos)
            return fail(say(Message::BracketNotClosed, {position}));
        const std::string_view ai = typed.substr(at + 1, close - at - 1);
        if (ai.size() < 2 || ai.size() > 4 || !allDigits(ai))
            return fail(say(Message::BracketNotAi, {ai, position}));
        const int32_t digits = aiDigitCount(ai.data(), static_cast<int32_t>(ai.size()));
        if (digits != static_cast<int32_t>(ai.size()))
            return fail(
                say(Message::BracketAiLength, {ai, position, ai.substr(0, 2), std::to_string(digits)}));
        mStarts.emplace_back(static_cast<int32_t>(mElements.size()), static_cast<int32_t>(at));
        mElements += ai;
        const size_t field = mElements.size();
        at = appendField(typed, close + 1, standIn);
        // An unknown AI is left to the formatter to name; a GS costs it nothing.
        const int32_t definition = settings.aiPosition(aiValueOf(ai.data(), digits));
        const bool known = definition >= 0;
        const AiInfo found = known ? settings.ai(definition) : AiInfo{};
        if (known && !found.variableLength) {
            // The brackets tell where a fixed field ends, which the element string cannot.
            const auto length = static_cast<int32_t>(mElements.size() - field);
            const int32_t fixed = found.fieldLength;
            if (length != fixed)
                return fail(say(length < fixed ? Message::FieldTooShort : Message::FixedFieldTooLong,
                    {ai, position, std::to_string(fixed), std::to_string(length)}));
        }
        if (at == typed.size())
            break;
        if (!known || !found.predefinedLength)
            mElements += kGroupSeparator;
    }
    return true;
}

size_t FormatInput::appendField(std::string_view typed, size_t from, char standIn)
{
    size_t at = from;
    for (; at < typed.size() && typed[at] != kOpen; ++at) {
        // "\(" is a '(' of the data.
        if (typed[at] == kEscape && at + 1 < typed.size() && typed[at + 1] == kOpen)
            ++at;
        mElements += typed[at] == standIn ? kGroupSeparator : typed[at];
    }
    return at;
}

int32_t FormatInput::typedPosition(int32_t position) const
{
    int32_t typed = position + mOffset;
    for (const auto& [element, at] : mStarts) {
        if (element <= position)
            typed = at + (position - element);
    }
    return typed;
}

bool FormatInput::fail(std::string why)
{
    mWhy = std::move(why);
    return false;
}

} // namespace Zalvoria::Tool
