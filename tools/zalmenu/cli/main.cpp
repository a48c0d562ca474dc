// zalmenu: executes command lines, formats GS1 data and shows settings from a shell.
#include "Console.h"
#include "Tool.h"
#include "ToolError.h"

#include <exception>

using namespace Zalvoria::Tool;

int main(int argc, char** argv)
{
    Console console;
    try {
        const int code = runTool(argc, argv, console);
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
