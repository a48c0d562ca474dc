#include "interface/LoadObserver.h"
#include "interface/Library.h"
#include "interface/Result.h"
#include "support/CapturingTrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Zalvoria {
namespace {

// Each line taken as "menu.part@line", the lines counted from 1.
class TakenLines final : public LoadObserver {
public:
    void fileRead(const char* bytes, int32_t length) override
    {
        mBytes.assign(bytes, static_cast<size_t>(length));
    }
    void lineTaken(int32_t menu, int32_t part, int32_t offset) override
    {
        const auto line = std::count(mBytes.begin(), mBytes.begin() + offset, '\n') + 1;
        mTaken += (mTaken.empty() ? "" : " ") + std::to_string(menu) + "." + std::to_string(part) + "@"
            + std::to_string(line);
    }
    const std::string& taken() const { return mTaken; }

private:
    std::string mBytes;
    std::string mTaken;
};

constexpr char kValues[] = "<GS1 cm=\"ENA\">1</GS1><GS1 cm=\"AIENA\">2</GS1><GS1 cm=\"AIHDRFENA\">1</GS1>"
                           "<GS1 cm=\"AITRLLENA\">1</GS1><GS1 cm=\"FNCENA\">1</GS1><GS1 cm=\"DATENA\">1</GS1>"
                           "<GS1 cm=\"EXLENA\">0</GS1><GS1 cm=\"GTINENA\">0</GS1><GS1 cm=\"GTINCKD\">0</GS1>"
                           "<GS1 cm=\"DCPENA\">0</GS1><GS1 cm=\"URLENA\">0</GS1>";

std::string fileOf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

TEST(LoadObserverTest, HearsWhichLineEachMenuTookForEachOfItsParts)
{
    const std::vector<std::string> complete = {"<?xml version=\"1.0\" encoding=\"Shift-Jis\" ?>", "<ZalMenu>",
        kValues, "<GS1 cm=\"FNCBK2\"></GS1>", "<GS1 cm=\"ORDBK2\"></GS1>", "<GS1 cm=\"AIHDRBK2\"></GS1>",
        "<GS1 cm=\"AISPRBK2\"></GS1>", "<GS1 cm=\"AITRLBK2\"></GS1>", "<UNM cm=\"PREBK2\"></UNM>",
        "<UNM cm=\"SUFBK2\"></UNM>", "<KBD cm=\"ALT\">0</KBD>", "<DBG cm=\"WRNSAME\">0</DBG>", "</ZalMenu>"};
    struct Case {
        std::vector<std::string> lines;
        int32_t result;
        const char* taken;
    } cases[] = {
        /* 0*/ {complete, kSuccess, "0.0@3 0.1@4 0.2@5 0.3@6 0.4@7 0.5@8 1.0@9 1.1@10 2.0@11 3.0@12"},
        // Parts in another order, a line twice, a line no menu knows: each part from
        // the first line that gives it, and the lines after a menu is done unread.
        /* 1*/
        {{"<KBD cm=\"ALT\">1</KBD>", "<UNM cm=\"SUFBK2\"></UNM>", "<X>1</X>", "<GS1 cm=\"AITRLBK2\"></GS1>",
             "<GS1 cm=\"AISPRBK2\"></GS1>", "<GS1 cm=\"AIHDRBK2\"></GS1>", "<GS1 cm=\"ORDBK2\"></GS1>",
             "<GS1 cm=\"FNCBK2\"></GS1>", kValues, kValues, "<UNM cm=\"PREBK2\"></UNM>",
             "<DBG cm=\"WRNSAME\">0</DBG>", "<KBD cm=\"ALT\">2</KBD>"},
            kSuccess, "0.5@4 0.4@5 0.3@6 0.2@7 0.1@8 0.0@9 1.1@2 1.0@11 2.0@1 3.0@12"},
        // One line that serves two menus, and one that holds two parts of one menu,
        // which gives the first of them.
        /* 2*/
        {{kValues, "<GS1 cm=\"FNCBK2\"></GS1><GS1 cm=\"ORDBK2\"></GS1>", "<GS1 cm=\"ORDBK2\"></GS1>",
             "<GS1 cm=\"AIHDRBK2\"></GS1><GS1 cm=\"AISPRBK2\"></GS1><GS1 cm=\"AITRLBK2\"></GS1>",
             "<GS1 cm=\"AISPRBK2\"></GS1>", "<GS1 cm=\"AITRLBK2\"></GS1>",
             "<UNM cm=\"PREBK2\"></UNM><UNM cm=\"SUFBK2\"></UNM>", "<UNM cm=\"SUFBK2\"></UNM>",
             "<KBD cm=\"ALT\">0</KBD><DBG cm=\"WRNSAME\">0</DBG>"},
            kSuccess, "0.0@1 0.1@2 0.2@3 0.3@4 0.4@5 0.5@6 1.0@7 1.1@8 2.0@9 3.0@9"},
        // Values one to a line: the GS1 menu takes its texts and never its values, and
        // the menus after it are not read.
        /* 3*/
        {{"<GS1 cm=\"ENA\">1</GS1>", "<GS1 cm=\"AIENA\">2</GS1>", "<GS1 cm=\"FNCBK2\"></GS1>",
             "<GS1 cm=\"ORDBK2\"></GS1>", "<GS1 cm=\"AIHDRBK2\"></GS1>", "<GS1 cm=\"AISPRBK2\"></GS1>",
             "<GS1 cm=\"AITRLBK2\"></GS1>", "<KBD cm=\"ALT\">0</KBD>"},
            kFailure, "0.1@3 0.2@4 0.3@5 0.4@6 0.5@7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taken);
        Testing::CapturingTrace trace;
        auto library = std::make_unique<Library>(trace);
        const std::string bytes = fileOf(c.lines);
        TakenLines observer;
        EXPECT_EQ(
            library->loadFromBytes(bytes.data(), static_cast<int32_t>(bytes.size()), &observer), c.result);
        EXPECT_EQ(observer.taken(), c.taken);
    }
}

} // namespace
} // namespace Zalvoria
