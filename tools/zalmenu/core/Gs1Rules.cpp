#include "Gs1Rules.h"

#include <iterator>

namespace Zalvoria::Tool {

namespace {

constexpr Gs1Characters Digits = Gs1Characters::Digits;
constexpr Gs1Characters Set82 = Gs1Characters::Set82;
constexpr Gs1Value Any = Gs1Value::Any;
constexpr Gs1Value CheckDigit = Gs1Value::CheckDigit;
constexpr Gs1Value Date = Gs1Value::Date;
constexpr Gs1Value DateOrMonth = Gs1Value::DateOrMonth;
constexpr Gs1Value Hours = Gs1Value::Hours;
constexpr Gs1Value HoursMinutes = Gs1Value::HoursMinutes;
constexpr Gs1Value MinutesSeconds = Gs1Value::MinutesSeconds;

// Source: the element string formats of the GS1 General Specifications (section 3,
// and the check digit of section 7.9) for the AIs the reader knows, the lengths as
// its table has them where it keeps an older format (22 as X..29, 425 as N3, 91 to 99
// as X..30). Country and currency codes are taken for any three digits.
// clang-format off
constexpr Gs1Rule kRules[] = {
    {"00", {{Digits, 18, 18, CheckDigit}}, 1},
    {"01", {{Digits, 14, 14, CheckDigit}}, 1},
    {"02", {{Digits, 14, 14, CheckDigit}}, 1},
    {"10", {{Set82, 1, 20, Any}}, 1},
    {"11", {{Digits, 6, 6, DateOrMonth}}, 1},
    {"12", {{Digits, 6, 6, DateOrMonth}}, 1},
    {"13", {{Digits, 6, 6, DateOrMonth}}, 1},
    {"15", {{Digits, 6, 6, DateOrMonth}}, 1},
    {"17", {{Digits, 6, 6, DateOrMonth}}, 1},
    {"20", {{Digits, 2, 2, Any}}, 1},
    {"21", {{Set82, 1, 20, Any}}, 1},
    {"22", {{Set82, 1, 29, Any}}, 1},
    {"240", {{Set82, 1, 30, Any}}, 1},
    {"241", {{Set82, 1, 30, Any}}, 1},
    {"242", {{Digits, 1, 6, Any}}, 1},
    {"250", {{Set82, 1, 30, Any}}, 1},
    {"251", {{Set82, 1, 30, Any}}, 1},
    {"253", {{Digits, 13, 13, CheckDigit}, {Set82, 0, 17, Any}}, 2},
    {"254", {{Set82, 1, 20, Any}}, 1},
    {"30", {{Digits, 1, 8, Any}}, 1},
    {"310", {{Digits, 6, 6, Any}}, 1},
    {"311", {{Digits, 6, 6, Any}}, 1},
    {"312", {{Digits, 6, 6, Any}}, 1},
    {"313", {{Digits, 6, 6, Any}}, 1},
    {"314", {{Digits, 6, 6, Any}}, 1},
    {"315", {{Digits, 6, 6, Any}}, 1},
    {"316", {{Digits, 6, 6, Any}}, 1},
    {"320", {{Digits, 6, 6, Any}}, 1},
    {"321", {{Digits, 6, 6, Any}}, 1},
    {"322", {{Digits, 6, 6, Any}}, 1},
    {"323", {{Digits, 6, 6, Any}}, 1},
    {"324", {{Digits, 6, 6, Any}}, 1},
    {"325", {{Digits, 6, 6, Any}}, 1},
    {"326", {{Digits, 6, 6, Any}}, 1},
    {"327", {{Digits, 6, 6, Any}}, 1},
    {"328", {{Digits, 6, 6, Any}}, 1},
    {"329", {{Digits, 6, 6, Any}}, 1},
    {"330", {{Digits, 6, 6, Any}}, 1},
    {"331", {{Digits, 6, 6, Any}}, 1},
    {"332", {{Digits, 6, 6, Any}}, 1},
    {"333", {{Digits, 6, 6, Any}}, 1},
    {"334", {{Digits, 6, 6, Any}}, 1},
    {"335", {{Digits, 6, 6, Any}}, 1},
    {"336", {{Digits, 6, 6, Any}}, 1},
    {"337", {{Digits, 6, 6, Any}}, 1},
    {"340", {{Digits, 6, 6, Any}}, 1},
    {"341", {{Digits, 6, 6, Any}}, 1},
    {"342", {{Digits, 6, 6, Any}}, 1},
    {"343", {{Digits, 6, 6, Any}}, 1},
    {"344", {{Digits, 6, 6, Any}}, 1},
    {"345", {{Digits, 6, 6, Any}}, 1},
    {"346", {{Digits, 6, 6, Any}}, 1},
    {"347", {{Digits, 6, 6, Any}}, 1},
    {"348", {{Digits, 6, 6, Any}}, 1},
    {"349", {{Digits, 6, 6, Any}}, 1},
    {"350", {{Digits, 6, 6, Any}}, 1},
    {"351", {{Digits, 6, 6, Any}}, 1},
    {"352", {{Digits, 6, 6, Any}}, 1},
    {"353", {{Digits, 6, 6, Any}}, 1},
    {"354", {{Digits, 6, 6, Any}}, 1},
    {"355", {{Digits, 6, 6, Any}}, 1},
    {"356", {{Digits, 6, 6, Any}}, 1},
    {"357", {{Digits, 6, 6, Any}}, 1},
    {"360", {{Digits, 6, 6, Any}}, 1},
    {"361", {{Digits, 6, 6, Any}}, 1},
    {"362", {{Digits, 6, 6, Any}}, 1},
    {"363", {{Digits, 6, 6, Any}}, 1},
    {"364", {{Digits, 6, 6, Any}}, 1},
    {"365", {{Digits, 6, 6, Any}}, 1},
    {"366", {{Digits, 6, 6, Any}}, 1},
    {"367", {{Digits, 6, 6, Any}}, 1},
    {"368", {{Digits, 6, 6, Any}}, 1},
    {"369", {{Digits, 6, 6, Any}}, 1},
    {"37", {{Digits, 1, 8, Any}}, 1},
    {"390", {{Digits, 1, 15, Any}}, 1},
    {"391", {{Digits, 3, 3, Any}, {Digits, 1, 15, Any}}, 2},
    {"392", {{Digits, 1, 15, Any}}, 1},
    {"393", {{Digits, 3, 3, Any}, {Digits, 1, 15, Any}}, 2},
    {"400", {{Set82, 1, 30, Any}}, 1},
    {"401", {{Set82, 1, 30, Any}}, 1},
    {"402", {{Digits, 17, 17, CheckDigit}}, 1},
    {"403", {{Set82, 1, 30, Any}}, 1},
    {"410", {{Digits, 13, 13, CheckDigit}}, 1},
    {"411", {{Digits, 13, 13, CheckDigit}}, 1},
    {"412", {{Digits, 13, 13, CheckDigit}}, 1},
    {"413", {{Digits, 13, 13, CheckDigit}}, 1},
    {"414", {{Digits, 13, 13, CheckDigit}}, 1},
    {"415", {{Digits, 13, 13, CheckDigit}}, 1},
    {"420", {{Set82, 1, 20, Any}}, 1},
    {"421", {{Digits, 3, 3, Any}, {Set82, 1, 9, Any}}, 2},
    {"422", {{Digits, 3, 3, Any}}, 1},
    {"423", {{Digits, 3, 15, Any}}, 1},
    {"424", {{Digits, 3, 3, Any}}, 1},
    {"425", {{Digits, 3, 3, Any}}, 1},
    {"426", {{Digits, 3, 3, Any}}, 1},
    {"7001", {{Digits, 13, 13, Any}}, 1},
    {"7002", {{Set82, 1, 30, Any}}, 1},
    {"7003", {{Digits, 6, 6, Date}, {Digits, 4, 4, HoursMinutes}}, 2},
    {"7004", {{Digits, 1, 4, Any}}, 1},
    {"7030", {{Digits, 3, 3, Any}, {Set82, 1, 27, Any}}, 2},
    {"7031", {{Digits, 3, 3, Any}, {Set82, 1, 27, Any}}, 2},
    {"7032", {{Digits, 3, 3, Any}, {Set82, 1, 27, Any}}, 2},
    {"7033", {{Digits, 3, 3, Any}, {Set82, 1, 27, Any}}, 2},
    {"7034", {{Digits, 3, 3, Any}, {Set82, 1, 27, Any}}, 2},
    {"7035", {{Digits, 3, 3, Any}, {Set82, 1, 27, Any}}, 2},
    {"7036", {{Digits, 3, 3, Any}, {Set82, 1, 27, Any}}, 2},
    {"7037", {{Digits, 3, 3, Any}, {Set82, 1, 27, Any}}, 2},
    {"7038", {{Digits, 3, 3, Any}, {Set82, 1, 27, Any}}, 2},
    {"7039", {{Digits, 3, 3, Any}, {Set82, 1, 27, Any}}, 2},
    {"8001", {{Digits, 14, 14, Any}}, 1},
    {"8002", {{Set82, 1, 20, Any}}, 1},
    {"8003", {{Digits, 14, 14, CheckDigit}, {Set82, 0, 16, Any}}, 2},
    {"8004", {{Set82, 1, 30, Any}}, 1},
    {"8005", {{Digits, 6, 6, Any}}, 1},
    {"8006", {{Digits, 14, 14, CheckDigit}, {Digits, 4, 4, Any}}, 2},
    {"8007", {{Set82, 1, 34, Any}}, 1},
    {"8008", {{Digits, 6, 6, Date}, {Digits, 2, 2, Hours}, {Digits, 0, 4, MinutesSeconds}}, 3},
    {"8018", {{Digits, 18, 18, CheckDigit}}, 1},
    {"8020", {{Set82, 1, 25, Any}}, 1},
    {"8100", {{Digits, 6, 6, Any}}, 1},
    {"8101", {{Digits, 10, 10, Any}}, 1},
    {"8102", {{Digits, 2, 2, Any}}, 1},
    {"8110", {{Set82, 1, 70, Any}}, 1},
    {"8200", {{Set82, 1, 70, Any}}, 1},
    {"90", {{Set82, 1, 30, Any}}, 1},
    {"91", {{Set82, 1, 30, Any}}, 1},
    {"92", {{Set82, 1, 30, Any}}, 1},
    {"93", {{Set82, 1, 30, Any}}, 1},
    {"94", {{Set82, 1, 30, Any}}, 1},
    {"95", {{Set82, 1, 30, Any}}, 1},
    {"96", {{Set82, 1, 30, Any}}, 1},
    {"97", {{Set82, 1, 30, Any}}, 1},
    {"98", {{Set82, 1, 30, Any}}, 1},
    {"99", {{Set82, 1, 30, Any}}, 1},
};
// clang-format on

} // namespace

const Gs1Rule* gs1RuleOf(std::string_view ai)
{
    for (const Gs1Rule& rule : kRules) {
        if (rule.ai == ai)
            return &rule;
    }
    return nullptr;
}

const Gs1Rule* gs1Rules(size_t& count)
{
    count = std::size(kRules);
    return kRules;
}

} // namespace Zalvoria::Tool
