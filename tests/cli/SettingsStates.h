#pragma once

#include "Session.h"
#include "SettingsLines.h"

#include "support/ByteEntry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

// Reader states made by command lines, and what their settings files are, for the
// tests that give those states back through planned lines.
namespace Zalvoria::Tool {

using Testing::entry;

// The settings file a session writes.
inline std::string fileOf(Session& session)
{
    std::string text;
    EXPECT_TRUE(session.saveBytes(text).ok());
    return text;
}

// Executes each planned line on the session; every line must succeed without a warning.
inline void executeAll(const SettingsLines& plan, Session& session)
{
    for (const PlannedLine& planned : plan.lines()) {
        SCOPED_TRACE(planned.line);
        const LineOutcome result = session.execute(planned.line);
        EXPECT_TRUE(result.outcome.ok()) << result.outcome.why();
        EXPECT_THAT(result.warnings, testing::IsEmpty());
    }
}

// 30 bytes from `first` on, wrapping past 0xFF to 0x01.
inline std::string run30(int first)
{
    std::string bytes;
    for (int i = 0; i < 30; ++i)
        bytes += static_cast<char>((first - 1 + i) % 255 + 1);
    return bytes;
}

inline std::string textLine(const std::string& command, const std::string& list, const std::string& text)
{
    return command + ";" + entry(list) + ";" + entry(text);
}

struct StateCase {
    const char* what;
    std::vector<std::string> lines;
};

inline const std::vector<StateCase>& stateCases()
{
    static const std::vector<StateCase> cases = {
        /* 0*/ {"every default", {}},
        /* 1*/
        {"every value command away from its default",
            {"GS1ENA0;GS1AIENA3;GS1AIHDRFENA0;GS1AITRLLENA0;GS1FNCENA2;GS1DATENA0;GS1EXLENA1",
                "GS1GTINENA2;GS1GTINCKD1;GS1DCPENA1;GS1URLENA1;KBDALT2;DBGWRNSAME1"}},
        /* 2*/ {"the other non-default values", {"GS1AIENA0;GS1FNCENA0;GS1GTINENA1;GS1URLENA2;KBDALT1"}},
        /* 3*/ {"AIs as digits", {"GS1AIENA1"}},
        /* 4*/
        {"an order list, with a measure family and AIs without a definition",
            {"GS1ORDBK2;" + entry("17,10,00,3103,7003,8200,99,9999")}},
        /* 5*/
        {"the longest order list a byte entry holds",
            {"GS1ORDBK2;"
                + entry("7001,7002,7003,7004,7005,7006,7007,7008,7009,7010,7011,7012,7013,7014,"
                        "7015,7016,7017,7018,7019,702")}},
        /* 6*/
        {"headers of 30 bytes holding every byte value",
            {textLine("GS1AIHDRBK2", "00", run30(1)), textLine("GS1AIHDRBK2", "01", run30(31)),
                textLine("GS1AIHDRBK2", "10", run30(61)), textLine("GS1AIHDRBK2", "17", run30(91)),
                textLine("GS1AIHDRBK2", "21", run30(121)), textLine("GS1AIHDRBK2", "3103", run30(151)),
                textLine("GS1AIHDRBK2", "400", run30(181)), textLine("GS1AIHDRBK2", "7003", run30(211)),
                textLine("GS1AIHDRBK2", "8200", run30(241))}},
        /* 7*/
        {"separators and trailers with NUL among every byte value",
            {textLine("GS1AISPRBK2", "01", std::string(1, '\0') + run30(1).substr(1)),
                textLine("GS1AISPRBK2", "10", run30(30)), textLine("GS1AISPRBK2", "11", run30(59)),
                textLine("GS1AISPRBK2", "13", run30(88)), textLine("GS1AISPRBK2", "15", run30(117)),
                textLine("GS1AITRLBK2", "01", run30(146)), textLine("GS1AITRLBK2", "10", run30(175)),
                textLine("GS1AITRLBK2", "11", run30(204)),
                textLine("GS1AITRLBK2", "13", run30(233) + std::string(1, '\0'))}},
        /* 8*/
        {"AIs sharing texts, set in several lines",
            {textLine("GS1AIHDRBK2", "01,10", "["), textLine("GS1AIHDRBK2", "17", "["),
                textLine("GS1AIHDRBK2", "21", "<"), textLine("GS1AITRLBK2", "3103,3922", "]")}},
        /* 9*/
        {"common texts over AIs' own, which the file leaves out",
            {textLine("GS1AIHDRBK2", "01,10", "("), textLine("GS1AIHDRBK2", "ALL", "["),
                textLine("GS1AISPRBK2", "ALL", std::string("\0:", 2)),
                textLine("GS1AITRLBK2", "ALL", run30(7))}},
        /*10*/ {"an FNC1 text of 30 bytes with a NUL", {"GS1FNCENA2;GS1FNCBK2;" + entry(run30(250))}},
        /*11*/
        {"affixes for all four symbologies",
            {textLine("PREBK2", "GS1", "\x02"), textLine("PREBK2", "IDM", run30(1)),
                textLine("PREBK2", "QRC,PDF", "]Q"), textLine("SUFBK2", "ALL", "\r\n"),
                textLine("SUFBK2", "PDF", run30(200))}},
        /*12*/
        {"the AIM marker",
            {textLine("PREBK2", "GS1",
                 "\xFF"
                 "AIM"),
                textLine("PREBK2", "QRC",
                    "\xFF"
                    "AIM")}},
        /*13*/
        {"affixes that hold a NUL, kept up to it",
            {textLine("PREBK2", "GS1", std::string("AB\0CD", 5)),
                textLine("SUFBK2", "IDM", std::string("\0Z", 2)), textLine("SUFBK2", "QRC", "AB")}},
        /*14*/
        {"one prefix for every symbology, named one by one", {textLine("PREBK2", "GS1,IDM,QRC,PDF", "*")}},
    };
    return cases;
}

// The lines of `count` random states of values, texts, the order list and affixes,
// always the same ones.
inline std::vector<std::vector<std::string>> randomStates(int count)
{
    std::mt19937 random(20240611);
    const auto pick
        = [&random](size_t choices) { return std::uniform_int_distribution<size_t>(0, choices - 1)(random); };
    const auto bytes = [&](size_t most) {
        std::string text(pick(most) + 1, '\0');
        for (char& c : text)
            c = static_cast<char>(pick(256));
        return text;
    };
    const std::vector<std::string> values = {"GS1ENA", "GS1AIENA", "GS1FNCENA", "GS1DATENA", "GS1EXLENA",
        "GS1GTINENA", "GS1URLENA", "GS1DCPENA", "KBDALT", "DBGWRNSAME"};
    const int maxima[] = {1, 3, 2, 1, 1, 2, 2, 1, 2, 1};
    const std::vector<std::string> ais
        = {"00", "01", "10", "11", "17", "21", "3103", "3922", "400", "7003", "8200"};
    const std::vector<std::string> textCommands = {"GS1AIHDRBK2", "GS1AISPRBK2", "GS1AITRLBK2"};
    const std::vector<std::string> symbologies = {"GS1", "IDM", "QRC", "PDF", "ALL", "QRC,GS1"};
    std::vector<std::vector<std::string>> states;
    for (int round = 0; round < count; ++round) {
        std::vector<std::string> lines;
        for (int step = 0; step < 12; ++step) {
            switch (pick(5)) {
            case 0: {
                const size_t v = pick(values.size());
                lines.push_back(values[v] + std::to_string(pick(static_cast<size_t>(maxima[v]) + 1)));
                break;
            }
            case 1:
                lines.push_back(textLine(textCommands[pick(3)],
                    pick(4) == 0 ? "ALL" : ais[pick(ais.size())] + "," + ais[pick(ais.size())], bytes(30)));
                break;
            case 2:
                lines.push_back("GS1ORDBK2;" + entry(ais[pick(ais.size())] + "," + ais[pick(ais.size())]));
                break;
            case 3:
                lines.push_back(textLine(
                    pick(2) ? "PREBK2" : "SUFBK2", symbologies[pick(symbologies.size())], bytes(30)));
                break;
            default:
                lines.push_back("GS1FNCBK2;" + entry(bytes(30)));
                break;
            }
        }
        states.push_back(std::move(lines));
    }
    return states;
}

} // namespace Zalvoria::Tool
