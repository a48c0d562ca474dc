#include "FormatInput.h"

#include "Digits.h"
#include "Messages.h"
#include "ReadableBytes.h"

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

bool FormatInput::read(std::string_view typed, char standIn, const SettingsView& settings, Source source)
{
    mTyped = typed;
    mStandIn = standIn;
    mSource = source;
    mElements.clear();
    mAimId.clear();
    mTypedAt.clear();
    mWhy.clear();
    size_t start = 0;
    if (startsWithAimId(typed)) {
        mAimId.assign(typed, 1, kAimIdLength - 1);
        start = kAimIdLength;
    }
    if (start < typed.size() && typed[start] == kOpen)
        return readBracketed(start, settings);
    return appendField(start, false) != std::string_view::npos;
}

bool FormatInput::readBracketed(size_t start, const SettingsView& settings)
{
    for (size_t at = start; at < mTyped.size();) {
        const std::string position = std::to_string(at);
        const size_t close = mTyped.find(kClose, at + 1);
        if (close == std::string_view::npos)
            return fail(say(Message::BracketNotClosed, {position}));
        const std::string_view ai = mTyped.substr(at + 1, close - at - 1);
        if (ai.size() < 2 || ai.size() > 4 || !allDigits(ai))
            return fail(say(Message::BracketNotAi, {ai, position}));
        const int32_t digits = aiDigitCount(ai.data(), static_cast<int32_t>(ai.size()));
        if (digits != static_cast<int32_t>(ai.size()))
            return fail(
                say(Message::BracketAiLength, {ai, position, ai.substr(0, 2), std::to_string(digits)}));
        append(ai, at);
        const size_t field = mElements.size();
        at = appendField(close + 1, true);
        if (at == std::string_view::npos)
            return false;
        // The bracket ends the field, so a GS typed before it is the same separator.
        if (at < mTyped.size() && mElements.size() > field && mElements.back() == kGroupSeparator) {
            mElements.pop_back();
            mTypedAt.pop_back();
        }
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
        if (at == mTyped.size())
            break;
        if (!known || !found.predefinedLength)
            append(std::string_view(&kGroupSeparator, 1), at);
    }
    return true;
}

size_t FormatInput::appendField(size_t from, bool bracketed)
{
    std::string bytes;
    size_t at = from;
    while (at < mTyped.size() && !(bracketed && mTyped[at] == kOpen)) {
        const std::string_view rest = mTyped.substr(at);
        bytes.clear();
        size_t taken = 1;
        if (rest[0] == mStandIn) {
            bytes += kGroupSeparator;
        } else if (bracketed && rest.size() > 1 && rest[0] == kEscape && rest[1] == kOpen) {
            // "\(" is a '(' of the data.
            bytes += kOpen;
            taken = 2;
        } else if (mSource == Source::Decoded) {
            bytes += rest[0];
        } else if (taken = readNotationPiece(rest, bytes, mWhy); taken == 0) {
            return std::string_view::npos;
        }
        append(bytes, at);
        at += taken;
    }
    return at;
}

// Every byte of a piece was typed where the piece begins: an AI at its '('.
void FormatInput::append(std::string_view bytes, size_t typedAt)
{
    mElements += bytes;
    mTypedAt.insert(mTypedAt.end(), bytes.size(), static_cast<int32_t>(typedAt));
}

int32_t FormatInput::typedPosition(int32_t position) const
{
    if (position >= 0 && static_cast<size_t>(position) < mTypedAt.size())
        return mTypedAt[static_cast<size_t>(position)];
    return static_cast<int32_t>(mTyped.size());
}

bool FormatInput::fail(std::string why)
{
    mWhy = std::move(why);
    return false;
}

} // namespace Zalvoria::Tool
