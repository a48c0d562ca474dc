#include "Gs1DataCheck.h"

#include "Gs1Rules.h"
#include "Messages.h"
#include "ReadableBytes.h"

#include "AiSyntax.h"

#include <algorithm>

namespace Zalvoria::Tool {

namespace {

constexpr std::string_view kSet82Signs = "!\"%&'()*+,-./:;<=>?_";
constexpr int32_t kMonths = 12;
constexpr int32_t kHours = 24;
constexpr int32_t kMinutes = 60;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool inSet82(char c)
{
    return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
        || kSet82Signs.find(c) != std::string_view::npos;
}

int32_t twoDigits(std::string_view digits, size_t at)
{
    return (digits[at] - '0') * 10 + (digits[at + 1] - '0');
}

// GS1's check digit of the digits: weights 3 and 1 in turn from the right.
char checkDigitOf(std::string_view digits)
{
    int32_t sum = 0;
    for (size_t i = 0; i < digits.size(); ++i)
        sum += (digits[digits.size() - 1 - i] - '0') * (i % 2 == 0 ? 3 : 1);
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

int32_t daysIn(int32_t month, int32_t year)
{
    constexpr int32_t kDays[kMonths] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The years GS1 dates stand for are those of this century and its neighbours',
    // where every fourth is a leap year but 2100.
    return month == 2 && year % 4 == 0 ? 29 : kDays[month - 1];
}

// Why a YYMMDD is no date; empty for one that is.
std::string whyNoDate(std::string_view date, bool monthAlone)
{
    const int32_t month = twoDigits(date, 2);
    const int32_t day = twoDigits(date, 4);
    if (month < 1 || month > kMonths)
        return say(Message::Gs1NoMonth, {date.substr(2, 2)});
    if (day == 0 && !monthAlone)
        return say(Message::Gs1DayZero);
    if (day > daysIn(month, twoDigits(date, 0)))
        return say(Message::Gs1NoDay, {date.substr(4, 2), date.substr(2, 2)});
    return {};
}

// Why hours, minutes or seconds are no time of day; empty for a time that is.
std::string whyNoTime(std::string_view time, Gs1Value value)
{
    size_t at = 0;
    if (value != Gs1Value::MinutesSeconds) {
        if (twoDigits(time, 0) >= kHours)
            return say(Message::Gs1NoHour, {time.substr(0, 2)});
        at = 2;
    }
    if (time.size() % 2 != 0)
        return say(Message::Gs1TimeOdd);
    for (; at < time.size(); at += 2) {
        if (twoDigits(time, at) >= kMinutes)
            return say(Message::Gs1NoMinute, {time.substr(at, 2)});
    }
    return {};
}

// Why a part's characters break its rule, counting characters from `offset` (where
// the part begins in its field); empty when they keep it.
std::string whyPartBreaks(std::string_view part, const Gs1Part& rule, size_t offset)
{
    const bool digits = rule.characters == Gs1Characters::Digits;
    for (size_t i = 0; i < part.size(); ++i) {
        if (digits ? !isDigit(part[i]) : !inSet82(part[i]))
            return say(digits ? Message::Gs1NotDigit : Message::Gs1NotInSet82,
                {readable(part.substr(i, 1)), std::to_string(offset + i + 1)});
    }
    if (part.size() < rule.fewest)
        return say(Message::Gs1PartShort, {std::to_string(rule.fewest), std::to_string(part.size())});
    switch (rule.value) {
    case Gs1Value::CheckDigit: {
        const char expected = checkDigitOf(part.substr(0, part.size() - 1));
        if (part.back() != expected)
            return say(Message::Gs1CheckDigit, {part.substr(part.size() - 1), std::string(1, expected)});
        break;
    }
    case Gs1Value::Date:
    case Gs1Value::DateOrMonth:
        return whyNoDate(part, rule.value == Gs1Value::DateOrMonth);
    case Gs1Value::Hours:
    case Gs1Value::HoursMinutes:
    case Gs1Value::MinutesSeconds:
        return whyNoTime(part, rule.value);
    case Gs1Value::Any:
        break;
    }
    return {};
}

void checkElement(const Gs1Element& element, std::vector<std::string>& warnings)
{
    // A measure family (3103) has its rule by its row's digits (310).
    const Gs1Rule* rule = gs1RuleOf(element.row);
    if (!rule)
        return;
    size_t offset = 0;
    for (uint8_t i = 0; i < rule->partCount; ++i) {
        const Gs1Part& part = rule->parts[i];
        const std::string_view piece
            = element.field.substr(std::min(offset, element.field.size()), part.most);
        if (piece.empty() && part.fewest == 0)
            break;
        const std::string why = whyPartBreaks(piece, part, offset);
        offset += piece.size();
        if (!why.empty())
            warnings.push_back(say(Message::Gs1DataBreaksRule, {element.ai, readable(element.field), why}));
    }
}

} // namespace

std::vector<Gs1Element> splitElements(std::string_view elements, const SettingsView& settings)
{
    std::vector<Gs1Element> split;
    for (size_t at = 0; at < elements.size();) {
        const std::string_view rest = elements.substr(at);
        const int32_t digits = aiDigitCount(rest.data(), static_cast<int32_t>(rest.size()));
        if (digits < 0 || static_cast<size_t>(digits) >= rest.size())
            break;
        const int32_t position = settings.aiPosition(aiValueOf(rest.data(), digits));
        if (position < 0)
            break;
        const AiInfo info = settings.ai(position);
        const auto aiLength = static_cast<size_t>(digits);
        const std::string_view afterAi = rest.substr(aiLength);
        size_t fieldLength = static_cast<size_t>(info.fieldLength);
        if (info.variableLength)
            fieldLength = std::min(fieldLength, afterAi.find(kGroupSeparator));
        else if (afterAi.size() < fieldLength)
            break;
        const std::string_view field = afterAi.substr(0, fieldLength);
        split.push_back({rest.substr(0, aiLength), info.digits, field, info.predefinedLength});
        at += aiLength + field.size();
        // A GS ends any field but one whose length GS1 predefines.
        if (at < elements.size() && elements[at] == kGroupSeparator) {
            if (split.back().predefinedLength)
                break;
            ++at;
        }
    }
    return split;
}

std::vector<std::string> checkGs1Data(std::string_view elements, const SettingsView& settings)
{
    std::vector<std::string> warnings;
    for (const Gs1Element& element : splitElements(elements, settings))
        checkElement(element, warnings);
    return warnings;
}

std::string gsAfterPredefinedField(std::string_view elements, int32_t position, const SettingsView& settings)
{
    if (position <= 0 || static_cast<size_t>(position) >= elements.size()
        || elements[static_cast<size_t>(position)] != kGroupSeparator)
        return {};
    const std::vector<Gs1Element> split = splitElements(elements, settings);
    if (split.empty() || !split.back().predefinedLength)
        return {};
    const Gs1Element& last = split.back();
    if (last.field.data() + last.field.size() != elements.data() + position)
        return {};
    return say(Message::GsAfterPredefinedField, {last.ai});
}

} // namespace Zalvoria::Tool
