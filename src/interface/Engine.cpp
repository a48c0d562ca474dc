#include "interface/Engine.h"

#include "interface/Library.h"

#include <new>

namespace Zalvoria {

Engine::Engine(TraceSink& trace)
{
    // The library lives in the engine's own storage.
    static_assert(sizeof(Library) <= kStorage && alignof(Library) <= alignof(std::max_align_t));
    new (mStorage) Library(trace);
}

Engine::~Engine()
{
    library().~Library();
}

Library& Engine::library()
{
    return *std::launder(reinterpret_cast<Library*>(mStorage));
}

const Library& Engine::library() const
{
    return *std::launder(reinterpret_cast<const Library*>(mStorage));
}

int32_t Engine::execute(const char* line, LineObserver* observer)
{
    return library().executeCommand(line, observer);
}

const LineFailure& Engine::lastLineFailure() const
{
    return library().menus().lastFailure();
}

int32_t Engine::loadFromFile(const char* path, LoadObserver* observer)
{
    return library().loadFromFile(path, observer);
}

int32_t Engine::loadFromBytes(const char* bytes, int32_t length, LoadObserver* observer)
{
    return library().loadFromBytes(bytes, length, observer);
}

int32_t Engine::writeToFile(const char* path)
{
    return library().writeToFile(path);
}

int32_t Engine::writeTo(ByteSink& sink)
{
    return library().writeTo(sink);
}

const SettingsFileFailure& Engine::lastFileFailure() const
{
    return library().menus().lastFileFailure();
}

int32_t Engine::gs1Format(
    char* output, int32_t capacity, const char* data, int32_t dataLength, const char* aimId)
{
    return library().gs1Format(output, capacity, data, dataLength, aimId);
}

const FormatFailure& Engine::lastFormatFailure() const
{
    return library().lastFormatFailure();
}

ReaderAnswer Engine::readSymbol(
    const ScannedSymbol& symbol, char* output, int32_t capacity, LineObserver* observer)
{
    return library().readSymbol(symbol, output, capacity, observer);
}

void Engine::takeSnapshot(SettingsSnapshot& snapshot)
{
    snapshot.take(library());
}

void Engine::restore(const SettingsSnapshot& snapshot)
{
    snapshot.restoreInto(library());
}

} // namespace Zalvoria
