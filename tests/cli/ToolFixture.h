#pragma once

#include "ToolRunner.h"

#include "interface/Library.h"
#include "interface/Result.h"
#include "support/CapturingTrace.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Zalvoria::Testing {

// One run of the tool: its arguments, what it should print and return, its input.
struct Case {
    std::vector<std::string> arguments;
    std::string out;
    std::string err;
    int code;
    std::string input = "";
};

// The warning that a prefix or suffix for ALL misses the symbologies without affixes:
// `option` "--suffix", `value` as given, "ALL=<CR><LF>".
inline std::string allAffixWarning(const std::string& option, const std::string& value)
{
    const std::string affix = option.substr(2);
    return "zalmenu: warning: " + option + " '" + value + "': ALL sets the " + affix
        + " of GS1 data and of Data Matrix, QR Code and PDF417, the symbologies the reader keeps affixes "
          "for; "
          "Code 128, EAN-13, EAN-8, UPC-A and UPC-E without GS1 data are sent with no "
        + affix + "\n";
}

// Every file a run names lives in a fresh directory; "@" in an argument stands for it.
class ToolTest : public testing::Test {
protected:
    std::vector<std::string> inDirectory(std::vector<std::string> arguments) const
    {
        for (std::string& argument : arguments) {
            if (argument.rfind('@', 0) == 0)
                argument = dir.path(argument.substr(1));
        }
        return arguments;
    }

    ToolRun run(const std::vector<std::string>& arguments, const std::string& input = "")
    {
        return runTool(inDirectory(arguments), input);
    }

    ToolRun run(const std::vector<std::string>& arguments, const ToolStreams& streams)
    {
        return runTool(inDirectory(arguments), streams);
    }

    template <size_t N> void expectRuns(const Case (&cases)[N])
    {
        for (size_t i = 0; i < N; ++i) {
            SCOPED_TRACE("case " + std::to_string(i));
            const ToolRun result = run(cases[i].arguments, cases[i].input);
            EXPECT_EQ(result.out, cases[i].out);
            EXPECT_EQ(result.err, cases[i].err);
            EXPECT_EQ(result.code, cases[i].code);
        }
    }

    // The file the library itself writes with every setting at its default.
    std::string defaultFile()
    {
        CapturingTrace trace;
        const auto library = std::make_unique<Library>(trace);
        const std::string path = dir.path("library-defaults.xml");
        EXPECT_EQ(library->writeToFile(path.c_str()), kSuccess);
        return readBytes(path);
    }

    TempDir dir;
};

} // namespace Zalvoria::Testing
