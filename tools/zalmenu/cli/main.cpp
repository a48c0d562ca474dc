// zalmenu: executes command lines, formats GS1 data and shows settings from a shell.
#include "Console.h"
#include "FileWriting.h"
#include "IsolatedScan.h"
#include "Tool.h"
#include "ToolError.h"
#include "WindowsText.h"

#include <exception>
#include <string>
#include <vector>

using namespace Zalvoria::Tool;

namespace {

// The tool on its arguments, in UTF-8.
int run(const std::vector<std::string>& arguments)
{
    if (arguments.size() > 1 && arguments[1] == IsolatedScan::kWorkerFlag)
        return IsolatedScan::serveWorker({arguments.begin() + 2, arguments.end()});
    std::vector<char*> words;
    for (const std::string& argument : arguments)
        words.push_back(const_cast<char*>(argument.c_str()));
    words.push_back(nullptr);
    Console console;
    try {
        const int code = runTool(static_cast<int>(arguments.size()), words.data(), console);
        console.finish();
        return code;
    } catch (const ToolError& error) {
        console.say(error.what());
        return static_cast<int>(error.code());
    } catch (const std::exception& error) {
        // Such as memory that cannot be had.
        console.say(error.what());
        return static_cast<int>(ExitCode::Usage);
    }
}

} // namespace

#if defined(_WIN32)
// Windows passes a program's arguments in the ANSI code page, which loses any
// character outside it; the wide entry point has them all.
int wmain(int argc, wchar_t** argv)
{
    // Every text of the tool, its paths included, is UTF-8.
    Zalvoria::takePathsInUtf8();
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(utf8Of(argv[i]));
    return run(arguments);
}
#else
int main(int argc, char** argv)
{
    return run(std::vector<std::string>(argv, argv + argc));
}
#endif
