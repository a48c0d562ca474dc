// The largest state the menus can hold, reached by command lines and by a settings file:
// it is written, loaded into a fresh library and into changed settings, and written
// again into the same bytes, and the output of a format request does not change.
#include "interface/Library.h"
#include "interface/Result.h"
#include "support/ByteEntry.h"
#include "support/CapturingTrace.h"
#include "support/Gs1Text.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Zalvoria {
namespace {

using Testing::entry;
using Testing::readBytes;

constexpr int32_t kTextLength = 30;
constexpr const char* kTextCommands[] = {"GS1AIHDRBK2", "GS1AISPRBK2", "GS1AITRLBK2"};
constexpr const char* kSymbologies[] = {"GS1", "IDM", "QRC", "PDF"};

// 30 bytes from `first` on, so that the texts of all AIs hold every byte value.
std::string textFrom(int32_t first)
{
    std::string text;
    for (int32_t i = 0; i < kTextLength; ++i)
        text += static_cast<char>((first + i) % 256);
    return text;
}

std::string join(const std::vector<std::string>& items)
{
    std::string joined;
    for (const std::string& item : items)
        joined += (joined.empty() ? "" : ",") + item;
    return joined;
}

class LargestState : public testing::Test {
protected:
    std::unique_ptr<Library> fresh() { return std::make_unique<Library>(trace); }

    // Lines of at most 100 commands each: a text command takes five.
    void run(Library& library, const std::vector<std::string>& commands)
    {
        for (size_t i = 0; i < commands.size(); i += 20) {
            std::string line;
            for (size_t j = i; j < commands.size() && j < i + 20; ++j)
                line += (line.empty() ? "" : ";") + commands[j];
            ASSERT_EQ(library.executeCommand(line.c_str()), kSuccess) << line;
        }
    }

    // Every AI's three texts, the FNC1 text, every affix and values off their defaults.
    void setEverything(Library& library)
    {
        std::vector<std::string> commands = {"GS1AIENA3", "GS1FNCENA2", "GS1AIHDRFENA0", "GS1DCPENA1",
            "KBDALT2", "DBGWRNSAME1", "GS1FNCBK2;" + entry(textFrom(200))};
        for (int32_t i = 0; i < Gs1::AiRegistry::definitionCount(); ++i) {
            const std::string ai = Gs1::kAiTable[i].ai;
            for (int32_t kind = 0; kind < 3; ++kind)
                commands.push_back(std::string(kTextCommands[kind]) + ";" + entry(ai) + ";"
                    + entry(textFrom(i * 3 * kTextLength + kind * kTextLength)));
        }
        for (const char* symbology : kSymbologies) {
            commands.push_back("PREBK2;" + entry(symbology) + ";" + entry(textFrom(symbology[0])));
            commands.push_back("SUFBK2;" + entry(symbology) + ";" + entry(textFrom(symbology[2])));
        }
        run(library, commands);
    }

    std::string write(Library& library, const std::string& name)
    {
        const std::string path = dir.path(name);
        EXPECT_EQ(library.writeToFile(path.c_str()), kSuccess) << name;
        return readBytes(path);
    }

    std::string format(Library& library, const std::string& data)
    {
        std::vector<char> output(1 << 16);
        const int32_t length = library.gs1Format(output.data(), static_cast<int32_t>(output.size()),
            data.data(), static_cast<int32_t>(data.size()));
        return length < 0 ? "<-1>" : std::string(output.data(), static_cast<size_t>(length));
    }

    Testing::CapturingTrace trace;
    Testing::TempDir dir;
};

TEST_F(LargestState, HeadersOf30BytesForManyAisCanBeSaved)
{
    const auto library = fresh();
    const std::string ais = "10,11,12,13,15,17,20,21,22,240,241,242,250,251,253,254,30,37,400,401,403,410,"
                            "411,412,413,414";
    ASSERT_EQ(
        library->executeCommand(("GS1AIHDRBK2;" + entry(ais) + ";" + entry(textFrom(65))).c_str()), kSuccess);
    const std::string file = write(*library, "headers.xml");
    const auto loaded = fresh();
    ASSERT_EQ(loaded->loadFromFile(dir.path("headers.xml").c_str()), kSuccess);
    EXPECT_EQ(write(*loaded, "again.xml"), file);
}

TEST_F(LargestState, EverySettingAtItsLargestIsSavedAndLoadedByteForByte)
{
    const auto library = fresh();
    setEverything(*library);
    const std::string commanded = write(*library, "commanded.xml");

    // An order list of every AI is longer than one byte entry holds: a file brings it.
    std::vector<std::string> ais;
    for (int32_t i = 0; i < Gs1::AiRegistry::definitionCount(); ++i)
        ais.push_back(std::to_string(Gs1::AiRegistry::valueAt(i)));
    ASSERT_EQ(ais.size(), 134u);
    std::string hex;
    for (unsigned char c : join(ais)) {
        static const char digits[] = "0123456789ABCDEF";
        hex += digits[c >> 4];
        hex += digits[c & 0x0F];
    }
    std::string file = commanded;
    const std::string emptyOrder = "<GS1 cm=\"ORDBK2\"></GS1>";
    ASSERT_NE(file.find(emptyOrder), std::string::npos);
    file.replace(file.find(emptyOrder), emptyOrder.size(), "<GS1 cm=\"ORDBK2\">" + hex + "</GS1>");
    Testing::writeBytes(dir.path("largest.xml"), file);

    const std::string data = Testing::gs("70032412311230^0104912345678904"
                                         "10ABC123^3103001250");
    const auto loaded = fresh();
    ASSERT_EQ(loaded->loadFromFile(dir.path("largest.xml").c_str()), kSuccess);
    EXPECT_EQ(loaded->gs1Settings().mOrderCount, 134);
    EXPECT_EQ(write(*loaded, "loaded.xml"), file);
    const std::string output = format(*loaded, data);
    EXPECT_NE(output, "<-1>");

    // Into settings that differ everywhere, and back to the same state.
    const auto changed = fresh();
    ASSERT_EQ(changed->executeCommand(("GS1AIENA1;GS1ORDBK2;" + entry("17") + ";GS1AIHDRBK2;" + entry("ALL")
                  + ";" + entry("[") + ";PREBK2;" + entry("ALL") + ";" + entry("<"))
                                          .c_str()),
        kSuccess);
    ASSERT_EQ(changed->loadFromFile(dir.path("largest.xml").c_str()), kSuccess);
    EXPECT_EQ(write(*changed, "changed.xml"), file);
    EXPECT_EQ(format(*changed, data), output);

    // The order list is the only difference from the commanded file, so the rest was
    // saved whole from the command lines too.
    EXPECT_EQ(file.size(), commanded.size() + hex.size());
}

} // namespace
} // namespace Zalvoria
