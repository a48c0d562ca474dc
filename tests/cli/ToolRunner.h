#pragma once

#include "support/TempDir.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace Zalvoria::Testing {

// What one run of the tool gave.
struct ToolRun {
    std::string out;
    std::string err;
    int code = -1;
};

// The program that runs the tool when it was built for another system, such as Wine
// for zalmenu.exe; none for a tool built for this one.
#ifndef ZALMENU_TOOL_EMULATOR
#define ZALMENU_TOOL_EMULATOR ""
#endif

// Runs the built zalmenu binary with the arguments and standard input, and collects
// its standard output, standard error and exit code (through files, so that no pipe
// can fill up and stall either side).
inline ToolRun runTool(const std::vector<std::string>& arguments, const std::string& input = "")
{
    TempDir dir;
    const std::string in = dir.path("in"), out = dir.path("out"), err = dir.path("err");
    writeBytes(in, input);

    std::vector<std::string> words;
    if (std::string(ZALMENU_TOOL_EMULATOR).empty())
        words.push_back(ZALMENU_TOOL_PATH);
    else
        words = {ZALMENU_TOOL_EMULATOR, ZALMENU_TOOL_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        const int fds[3] = {open(in.c_str(), O_RDONLY), open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
            open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)};
        for (int i = 0; i < 3; ++i)
            dup2(fds[i], i);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ToolRun run;
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child)
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = readBytes(out);
    run.err = readBytes(err);
    return run;
}

} // namespace Zalvoria::Testing
