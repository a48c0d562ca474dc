#include "gs1/FieldText.h"

#include "gs1/Gs1AiCode.h"

namespace Zalvoria::Gs1 {

namespace {

// A date's day, which a date without one gives as "00".
constexpr int32_t kDayLength = 2;
constexpr int32_t kDateLength = 6;
// The most places a measure's decimal indicator gives.
constexpr int32_t kMostPlaces = 9;

// Every date is YYMMDD, and every measure's number fits its room with its NUL.
constexpr bool formsFitTheirFields()
{
    for (const AiRow& row : kAiTable) {
        const bool fixed = row.field == FieldKind::Fixed;
        if (row.form == FieldForm::Date && (!fixed || row.length != kDateLength))
            return false;
        const int32_t longest = row.length > kMostPlaces ? row.length + 1 : kMostPlaces + 2;
        if (row.form == FieldForm::Measure && (!fixed || longest >= kDecimalTextCapacity))
            return false;
    }
    return true;
}
static_assert(formsFitTheirFields());

} // namespace

TextRun shownField(
    const AiRow& row, const Gs1ElementString& element, bool fullDate, bool decimalPoint, char* decimal)
{
    const char* field = element.field();
    switch (row.form) {
    case FieldForm::Date:
        if (!fullDate && field[4] == '0' && field[5] == '0')
            return {field, element.fieldLength - kDayLength};
        break;
    case FieldForm::Measure:
        if (decimalPoint) {
            const uint8_t indicator = Gs1AiCode(element.ai, element.aiLength).decimalIndicator();
            const int32_t point = indicator == Gs1AiCode::kNoDecimalIndicator ? 0 : indicator;
            return {decimal, composeDecimalText(field, element.fieldLength, point, decimal)};
        }
        break;
    case FieldForm::Plain:
        break;
    }
    return {field, element.fieldLength};
}

int32_t composeDecimalText(const char* digits, int32_t count, int32_t point, char* text)
{
    int32_t length = 0;
    auto put = [&](char c) {
        if (length < kDecimalTextCapacity - 1)
            text[length++] = c;
    };
    if (point < count) {
        const int32_t integerDigits = count - point;
        int32_t first = 0;
        while (first < integerDigits - 1 && digits[first] == '0')
            ++first;
        for (int32_t i = first; i < integerDigits; ++i)
            put(digits[i]);
        if (point > 0)
            put('.');
        for (int32_t i = integerDigits; i < count; ++i)
            put(digits[i]);
    } else {
        put('0');
        put('.');
        for (int32_t i = count; i < point; ++i)
            put('0');
        for (int32_t i = 0; i < count; ++i)
            put(digits[i]);
    }
    text[length] = '\0';
    return length;
}

} // namespace Zalvoria::Gs1
