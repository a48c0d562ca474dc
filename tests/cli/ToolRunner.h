#pragma once

#include "support/TempDir.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace Zalvoria::Testing {

// What one run of the tool gave.
struct ToolRun {
    std::string out;
    std::string err;
    int code = -1;
    // The most memory the tool, or a process it waited for, held at once.
    long peakKilobytes = 0;
    double seconds = 0;
};

// Where the tool's standard input comes from and its standard output goes, when not
// from and to files of the runner's own.
struct ToolStreams {
    std::string input; // the bytes of standard input
    std::string inputPath; // instead: a path to open as standard input, such as a directory
    bool inputClosed = false; // instead: no standard input at all
    bool inputTerminal = false; // instead: a terminal on which `input` is typed, then Ctrl-D
    std::string outputPath; // a path to write standard output to, such as /dev/full
    int userId = -1; // when the test runs as the superuser: the user the tool runs as
    bool native = false; // the tool built for this machine, where the one under test is another's
};

// The program that runs the tool when it was built for another system, such as Wine
// for zalmenu.exe; none for a tool built for this one.
#ifndef ZALMENU_TOOL_EMULATOR
#define ZALMENU_TOOL_EMULATOR ""
#endif

// The tool built for this machine, which reads what the tool under test writes.
#ifndef ZALMENU_NATIVE_TOOL_PATH
#define ZALMENU_NATIVE_TOOL_PATH ZALMENU_TOOL_PATH
#endif

inline std::vector<char*> toolArguments(std::vector<std::string>& words, bool native = false)
{
    words.insert(words.begin(), native ? ZALMENU_NATIVE_TOOL_PATH : ZALMENU_TOOL_PATH);
    if (!native && !std::string(ZALMENU_TOOL_EMULATOR).empty())
        words.insert(words.begin(), ZALMENU_TOOL_EMULATOR);
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    return argv;
}

inline int exitCodeOf(pid_t child, long* peakKilobytes = nullptr)
{
    int status = 0;
    rusage usage = {};
    if (child <= 0 || wait4(child, &status, 0, &usage) != child)
        return -1;
    if (peakKilobytes)
        *peakKilobytes = usage.ru_maxrss;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs the built zalmenu binary with the arguments and streams, and collects its
// standard output, standard error and exit code (through files, so that no pipe can
// fill up and stall either side).
inline ToolRun runTool(std::vector<std::string> arguments, const ToolStreams& streams)
{
    TempDir dir;
    const std::string in = streams.inputPath.empty() ? dir.path("in") : streams.inputPath;
    const std::string out = streams.outputPath.empty() ? dir.path("out") : streams.outputPath;
    const std::string err = dir.path("err");
    if (streams.inputPath.empty())
        writeBytes(in, streams.input);
    // A terminal holds what is typed on it until it is read; Ctrl-D at the start of a
    // line ends the input.
    int terminal = -1;
    int terminalSide = -1;
    if (streams.inputTerminal && openpty(&terminal, &terminalSide, nullptr, nullptr, nullptr) == 0) {
        const std::string typed = streams.input + "\x04";
        if (::write(terminal, typed.data(), typed.size()) != ssize_t(typed.size()))
            return {};
    }
    std::vector<char*> argv = toolArguments(arguments, streams.native);
    // Another user may not reach the build's directory: that user runs a copy of the
    // tool from the runner's own, opened to others.
    std::string copy;
    if (streams.userId >= 0 && geteuid() == 0) {
        copy = dir.path("zalmenu");
        std::filesystem::copy_file(argv[0], copy);
        std::filesystem::permissions(
            dir.root(), std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
        argv[0] = copy.data();
    }

    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int fds[3] = {streams.inputClosed ? -1
                : terminalSide >= 0             ? terminalSide
                                                : open(in.c_str(), O_RDONLY),
            open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
            open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)};
        for (int i = 0; i < 3; ++i) {
            if (fds[i] < 0)
                close(i);
            else
                dup2(fds[i], i);
        }
        // Permissions do not bind the superuser.
        if (streams.userId >= 0 && geteuid() == 0
            && (setgid(static_cast<gid_t>(streams.userId)) != 0
                || setuid(static_cast<uid_t>(streams.userId)) != 0))
            _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (terminalSide >= 0)
        close(terminalSide);
    ToolRun run;
    run.code = exitCodeOf(child, &run.peakKilobytes);
    if (terminal >= 0)
        close(terminal);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (streams.outputPath.empty())
        run.out = readBytes(out);
    run.err = readBytes(err);
    return run;
}

inline ToolRun runTool(const std::vector<std::string>& arguments, const std::string& input = "")
{
    ToolStreams streams;
    streams.input = input;
    return runTool(arguments, streams);
}

// Runs a bash script in which "$ZALMENU" names the tool, for what only a shell sets up:
// pipes and process substitution.
inline ToolRun runShell(const std::string& script)
{
    TempDir dir;
    const std::string out = dir.path("out");
    const std::string err = dir.path("err");
    const pid_t child = fork();
    if (child == 0) {
        const int fds[2] = {open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
            open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)};
        dup2(fds[0], 1);
        dup2(fds[1], 2);
        setenv("ZALMENU", ZALMENU_TOOL_PATH, 1);
        execl("/bin/bash", "bash", "-c", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ToolRun run;
    run.code = exitCodeOf(child);
    run.out = readBytes(out);
    run.err = readBytes(err);
    return run;
}

// The tool between two pipes, as in `scanner | zalmenu format | app`: the test
// writes its input a line at a time and reads what comes out in between.
class PipedTool {
public:
    explicit PipedTool(std::vector<std::string> arguments)
    {
        // A tool that ends early must fail the test, not end it.
        signal(SIGPIPE, SIG_IGN);
        int in[2] = {-1, -1};
        int out[2] = {-1, -1};
        if (pipe(in) != 0 || pipe(out) != 0)
            return;
        std::vector<char*> argv = toolArguments(arguments);
        mChild = fork();
        if (mChild == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        mInput = in[1];
        mOutput = out[0];
    }
    ~PipedTool()
    {
        closeInput();
        if (mOutput >= 0)
            close(mOutput);
        if (mChild > 0 && !mWaited) {
            kill(mChild, SIGKILL);
            exitCodeOf(mChild);
        }
    }
    PipedTool(const PipedTool&) = delete;
    PipedTool& operator=(const PipedTool&) = delete;

    bool write(const std::string& bytes)
    {
        return ::write(mInput, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    }
    void closeInput()
    {
        if (mInput >= 0)
            close(mInput);
        mInput = -1;
    }

    // The next line that comes out, with its LF, or what came until `patience` ran out.
    std::string readLine(std::chrono::milliseconds patience)
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        std::string line;
        while (line.empty() || line.back() != '\n') {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready = {mOutput, POLLIN, 0};
            char c = 0;
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0
                || read(mOutput, &c, 1) != 1)
                break;
            line += c;
        }
        return line;
    }

    int exitCode()
    {
        closeInput();
        mWaited = true;
        return exitCodeOf(mChild);
    }

private:
    pid_t mChild = -1;
    int mInput = -1;
    int mOutput = -1;
    bool mWaited = false;
};

} // namespace Zalvoria::Testing
