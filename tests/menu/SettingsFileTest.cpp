#include "interface/Result.h"
#include "menu/AffixMenu.h"
#include "menu/Gs1DebugMenu.h"
#include "menu/Gs1MultiMenu.h"
#include "menu/KeyboardMenu.h"
#include "menu/MultiMenu.h"
#include "support/CapturingTrace.h"
#include "support/MenuProtocol.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace Zalvoria::Menu {
namespace {

using Testing::readBytes;
using Testing::TempDir;
using Testing::writeBytes;

constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"Shift-Jis\" ?>\r\n<ZalMenu>\r\n";
constexpr char kKeyboardLine[] = "<KBD cm=\"ALT\">0</KBD>";
constexpr char kDebugLine[] = "<DBG cm=\"WRNSAME\">0</DBG>";

std::string crlf(const std::string& line)
{
    return line + "\r\n";
}

// The buffers of a container that saves and loads: a line of the library's own length.
struct SettingsBuffers {
    char line[Gs1MultiMenu::kLineCapacity];
    char file[1 << 16];
};

// The file around two menus of single lines, whatever the other menus write.
class TwoMenus : private SettingsBuffers, public MultiMenu {
public:
    explicit TwoMenus(TraceSink& trace)
        : MultiMenu(line, sizeof line, file, sizeof file)
        , debug(trace)
    {
        addMenu(&keyboard);
        addMenu(&debug);
    }
    KeyboardMenu keyboard;
    Gs1DebugMenu debug;
};

class SettingsFileTest : public testing::Test {
protected:
    int32_t run(const char* line)
    {
        return menus.executeLine(line, static_cast<int32_t>(std::strlen(line)), nullptr);
    }
    int32_t write(const std::string& path) { return menus.writeToFile(path.c_str()); }
    int32_t load(const std::string& path) { return menus.loadFromFile(path.c_str()); }
    int32_t loadText(const std::string& text)
    {
        writeBytes(dir.path("in.xml"), text);
        return load(dir.path("in.xml"));
    }
    static std::string values(DecoderMenu& menu) { return Testing::valuesOf(menu); }
    std::string keyboard() { return values(menus.keyboard); }
    std::string debug() { return values(menus.debug); }

    TempDir dir;
    Testing::CapturingTrace trace;
    TwoMenus menus{trace};
};

TEST_F(SettingsFileTest, WritesDeclarationRootAndEveryMenuWithCrLf)
{
    ASSERT_EQ(write(dir.path("s.xml")), kSuccess);
    EXPECT_EQ(readBytes(dir.path("s.xml")),
        std::string(kDeclaration) + crlf(kKeyboardLine) + crlf(kDebugLine) + crlf("</ZalMenu>"));
}

TEST_F(SettingsFileTest, ARoundTripGivesBackTheSameSettingsAndTheSameFile)
{
    ASSERT_EQ(run("KBDALT2;DBGWRNSAME1"), kSuccess);
    ASSERT_EQ(write(dir.path("a.xml")), kSuccess);
    ASSERT_EQ(run("KBDDFT;DBGDFT"), kSuccess);
    ASSERT_EQ(load(dir.path("a.xml")), kSuccess);
    EXPECT_EQ(keyboard(), "0,2");
    EXPECT_EQ(debug(), "0,1");
    ASSERT_EQ(write(dir.path("b.xml")), kSuccess);
    EXPECT_EQ(readBytes(dir.path("a.xml")), readBytes(dir.path("b.xml")));
}

TEST_F(SettingsFileTest, LoadsLinesInAnyOrderAmongOtherLines)
{
    struct Case {
        const char* text;
        const char* keyboard;
        const char* debug;
    } cases[] = {
        /* 0*/ {"<DBG cm=\"WRNSAME\">1</DBG>\r\n<KBD cm=\"ALT\">2</KBD>\r\n", "0,2", "0,1"},
        /* 1*/ {"junk\r\n<X>1</X>\n<KBD cm=\"ALT\">1</KBD>\r\n\r\n<DBG cm=\"WRNSAME\">1</DBG>", "0,1", "0,1"},
        /* 2*/ {"<KBD cm=\"ALT\">2</KBD><DBG cm=\"WRNSAME\">1</DBG>\r\n", "0,2", "0,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(run("KBDDFT;DBGDFT"), kSuccess);
        EXPECT_EQ(loadText(c.text), kSuccess);
        EXPECT_EQ(keyboard(), c.keyboard);
        EXPECT_EQ(debug(), c.debug);
    }
}

TEST_F(SettingsFileTest, TakesValuesAsTheyStandWithoutARangeCheck)
{
    struct Case {
        const char* element;
        int32_t result;
        const char* keyboard;
    } cases[] = {
        /* 0*/ {"<KBD cm=\"ALT\">2</KBD>", kSuccess, "0,2"},
        /* 1*/ {"<KBD cm=\"ALT\">7</KBD>", kSuccess, "0,7"},
        /* 2*/ {"<KBD cm=\"ALT\">x</KBD>", kSuccess, "0,0"},
        /* 3*/ {"<KBD cm=\"ALT\"></KBD>", kSuccess, "0,0"},
        /* 4*/ {"<KBD cm=\"ALT\">-1</KBD>", kSuccess, "0,0"},
        /* 5*/ {"<KBD cm=\"ALT\">+1</KBD>", kSuccess, "0,0"},
        /* 6*/ {"<KBD cm=\"ALT\" >2</KBD>", kFailure, "0,1"},
        /* 7*/ {"<kbd cm=\"ALT\">2</kbd>", kFailure, "0,1"},
        /* 8*/ {"<KBD cm=\"alt\">2</KBD>", kFailure, "0,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        ASSERT_EQ(run("KBDALT1"), kSuccess);
        EXPECT_EQ(loadText(std::string(c.element) + "\r\n" + kDebugLine + "\r\n"), c.result);
        EXPECT_EQ(keyboard(), c.keyboard);
    }
}

TEST_F(SettingsFileTest, AValueOf101CharactersIsNotFound)
{
    ASSERT_EQ(run("KBDALT1"), kSuccess);
    EXPECT_EQ(loadText("<KBD cm=\"ALT\">" + std::string(101, '0') + "</KBD>\r\n" + kDebugLine), kFailure);
    EXPECT_EQ(loadText("<KBD cm=\"ALT\">" + std::string(100, '0') + "</KBD>\r\n" + kDebugLine), kSuccess);
    EXPECT_EQ(keyboard(), "0,0");
}

TEST_F(SettingsFileTest, StopsAtTheFirstMenuThatLacksItsLine)
{
    ASSERT_EQ(run("DBGWRNSAME1"), kSuccess);
    EXPECT_EQ(loadText("<DBG cm=\"WRNSAME\">0</DBG>\r\n"), kFailure);
    EXPECT_EQ(debug(), "0,1"); // after the keyboard menu failed, the debug menu was not read

    ASSERT_EQ(run("KBDALT1"), kSuccess);
    EXPECT_EQ(loadText("<KBD cm=\"ALT\">2</KBD>\r\n"), kFailure);
    EXPECT_EQ(keyboard(), "0,2"); // loaded before the debug menu failed
}

TEST_F(SettingsFileTest, ReadsLinesWholeUpToTheLongestSettingsText)
{
    const std::string padding(1990, ' ');
    EXPECT_EQ(loadText("<KBD cm=\"ALT\">2</KBD>" + padding + "\r\n" + kDebugLine), kSuccess);
    EXPECT_EQ(keyboard(), "0,2");
    // Past the 1999 characters of a classic line the element is still found.
    EXPECT_EQ(loadText(padding + "<KBD cm=\"ALT\">1</KBD>\r\n" + kDebugLine), kSuccess);
    EXPECT_EQ(keyboard(), "0,1");
    // A line longer than any text a menu writes arrives in pieces of the buffer's size.
    const std::string longer(Gs1MultiMenu::kLineCapacity - 1 - 10, ' ');
    EXPECT_EQ(loadText(longer + "<KBD cm=\"ALT\">2</KBD>\r\n" + kDebugLine), kFailure);
    EXPECT_EQ(loadText(longer + std::string(10, ' ') + "<KBD cm=\"ALT\">2</KBD>\r\n" + kDebugLine), kSuccess);
    EXPECT_EQ(keyboard(), "0,2");
}

TEST_F(SettingsFileTest, RefusesFilesThatHoldNoSettings)
{
    ASSERT_EQ(run("KBDALT1"), kSuccess);
    std::string garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 7919) % 256);
    for (const std::string& text : {std::string(), garbage, std::string("<KBD cm=\"ALT\">2")}) {
        EXPECT_EQ(loadText(text), kFailure);
        EXPECT_EQ(keyboard(), "0,1");
    }
    EXPECT_EQ(load(dir.path("missing.xml")), kFailure);
    EXPECT_EQ(load(dir.root().string()), kFailure);
    EXPECT_EQ(menus.loadFromFile(nullptr), kFailure);
    EXPECT_EQ(keyboard(), "0,1");
}

TEST_F(SettingsFileTest, AcceptsPathsOfAtMost255Characters)
{
    std::string path = dir.path("");
    path += std::string(255 - path.size(), 's');
    EXPECT_EQ(write(path), kSuccess);
    EXPECT_EQ(load(path), kSuccess);
    EXPECT_EQ(write(path + "t"), kFailure);
    EXPECT_EQ(load(path + "t"), kFailure);
    EXPECT_EQ(menus.writeToFile(nullptr), kFailure);
}

TEST_F(SettingsFileTest, AWriteToADirectoryFailsAndLeavesNothingBehind)
{
    std::filesystem::create_directory(dir.path("sub"));
    EXPECT_EQ(write(dir.path("sub")), kFailure);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"sub"});
}

TEST_F(SettingsFileTest, AWriteIntoAnUnwritableDirectoryFailsAndKeepsTheOldFile)
{
    const std::string target = dir.path("locked/s.xml");
    std::filesystem::create_directory(dir.path("locked"));
    writeBytes(target, "old settings");
    std::filesystem::permissions(dir.path("locked"),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec
            | std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    // Permissions do not bind the superuser; write as an ordinary user then.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        _exit(menus.writeToFile(target.c_str()) == kFailure ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readBytes(target), "old settings");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path("locked")), {}), 1);
}

// The keyboard menu, and then a menu whose settings text never fits.
class FailingContainer : private SettingsBuffers, public MultiMenu {
public:
    FailingContainer()
        : MultiMenu(line, sizeof line, file, sizeof file)
    {
        addMenu(&keyboard);
        addMenu(&failing);
    }
    KeyboardMenu keyboard;
    struct : DecoderMenu {
        int32_t saveLine(char*, int32_t) override { return kFailure; }
    } failing;
};

TEST_F(SettingsFileTest, AWriteThatFailsHalfWayKeepsThePreviousFileByteForByte)
{
    const std::string target = dir.path("s.xml");
    ASSERT_EQ(run("KBDALT2"), kSuccess);
    ASSERT_EQ(write(target), kSuccess);
    const std::string before = readBytes(target);

    FailingContainer failing;
    EXPECT_EQ(failing.writeToFile(target.c_str()), kFailure);
    EXPECT_EQ(readBytes(target), before);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"s.xml"});
}

TEST_F(SettingsFileTest, RecordsWhyALoadOrAWriteFailed)
{
    using Step = SettingsFileFailure::Step;
    using Kind = FileError::Kind;
    const auto expectFailure = [this](Step step, int32_t menu, Kind kind, int32_t code) {
        const SettingsFileFailure& failure = menus.lastFileFailure();
        EXPECT_EQ(failure.step, step);
        EXPECT_EQ(failure.menu, menu);
        EXPECT_EQ(failure.error.kind, kind);
        EXPECT_EQ(failure.error.code, code);
    };
    EXPECT_EQ(load(dir.path("missing.xml")), kFailure);
    expectFailure(Step::Open, 0, Kind::System, ENOENT);
    EXPECT_EQ(loadText(kKeyboardLine), kFailure);
    expectFailure(Step::MenuNotFound, 1, Kind::None, 0);
    EXPECT_EQ(load(std::string(256, 's')), kFailure);
    expectFailure(Step::Open, 0, Kind::PathRefused, 0);
    EXPECT_EQ(write(dir.path("missing/s.xml")), kFailure);
    expectFailure(Step::Create, -1, Kind::System, ENOENT);
    std::filesystem::create_directory(dir.path("sub"));
    EXPECT_EQ(write(dir.path("sub")), kFailure);
    expectFailure(Step::Replace, -1, Kind::System, EISDIR);
    // A directory opens for reading here, and then fails the first read.
    EXPECT_EQ(load(dir.path("sub")), kFailure);
    expectFailure(Step::Read, 0, Kind::System, EISDIR);

    FailingContainer failing;
    EXPECT_EQ(failing.writeToFile(dir.path("s.xml").c_str()), kFailure);
    EXPECT_EQ(failing.lastFileFailure().step, Step::MenuText);
    EXPECT_EQ(failing.lastFileFailure().menu, 1);

    EXPECT_EQ(write(dir.path("s.xml")), kSuccess);
    expectFailure(Step::None, -1, Kind::None, 0);
}

TEST_F(SettingsFileTest, AFinalFullStopWritesTheFileWhenASavePathIsGiven)
{
    const std::string target = dir.path("s.xml");
    EXPECT_EQ(menus.executeLine("KBDALT1.", 8, nullptr), kSuccess);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(menus.executeLine("KBDALT2.", 8, target.c_str()), kSuccess);
    EXPECT_NE(readBytes(target).find("<KBD cm=\"ALT\">2</KBD>\r\n"), std::string::npos);
    EXPECT_EQ(menus.executeLine("KBDALT1.", 8, dir.path("missing/s.xml").c_str()), kFailure);
    EXPECT_EQ(keyboard(), "0,1");
}

} // namespace
} // namespace Zalvoria::Menu
