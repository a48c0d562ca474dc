#include "DefaultsCommand.h"

#include "SettingsSession.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace Zalvoria::Tool {

namespace {

// A directory of the tool's own for the file the library writes, removed afterwards.
class ScratchDirectory {
public:
    ScratchDirectory()
    {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            mPath = std::filesystem::temp_directory_path() / ("zalmenu-" + std::to_string(random()));
            std::error_code error;
            if (std::filesystem::create_directory(mPath, error))
                return;
        }
        throw ToolError(ExitCode::Usage, "cannot make a scratch directory for the settings file");
    }
    ~ScratchDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    std::string path(const char* name) const { return (mPath / name).string(); }

private:
    std::filesystem::path mPath;
};

} // namespace

DefaultsCommand::DefaultsCommand(CLI::App& tool)
    : Subcommand(tool, "defaults", "Write a settings file that holds every default")
{
    mCommand->add_option("-o,--output", mOutput, "File to write (default: standard output)")
        ->type_name("FILE");
    setExample(*mCommand, "zalmenu defaults -o reader.xml");
}

ExitCode DefaultsCommand::run()
{
    // Nothing has changed the settings of this process: they are the defaults.
    SettingsSession session(TraceRoute::Destination::Discard);
    if (!mOutput.empty()) {
        session.save(mOutput);
        return ExitCode::Done;
    }
    // The library writes files only; standard output gets the bytes of one.
    const ScratchDirectory scratch;
    const std::string path = scratch.path("defaults.xml");
    session.save(path);
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return ExitCode::Done;
}

} // namespace Zalvoria::Tool
