#pragma once

#include "ByteSink.h"
#include "Failures.h"
#include "Limits.h"
#include "LineObserver.h"
#include "LoadObserver.h"
#include "Reader.h"
#include "Result.h"
#include "SettingsSnapshot.h"
#include "SettingsView.h"
#include "TraceSink.h"

#include <cstddef>
#include <cstdint>

namespace Zalvoria {

class Library;

// The library for a C++ front end such as the command-line tool or the page: one
// reader's settings, what the nine C functions do with them, and what they cannot
// say: why a step failed, what a line did, what the settings are. Each front end
// holds as many as it needs; every one lives inside this object, which allocates
// nothing.
class Engine {
public:
    // The debug menu's trace lines go to `trace`.
    explicit Engine(TraceSink& trace);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Command lines as a host gives them; `observer`, when given, hears each command.
    int32_t execute(const char* line, LineObserver* observer = nullptr);
    const LineFailure& lastLineFailure() const;

    // The settings file: read once from a path, from bytes in memory; written whole
    // to a path, or into a sink. `observer`, when given, hears which lines each menu
    // took.
    int32_t loadFromFile(const char* path, LoadObserver* observer = nullptr);
    int32_t loadFromBytes(const char* bytes, int32_t length, LoadObserver* observer = nullptr);
    int32_t writeToFile(const char* path);
    int32_t writeTo(ByteSink& sink);
    const SettingsFileFailure& lastFileFailure() const;

    // What the reader would transmit for GS1 data behind the AIM identifier `aimId`
    // ("]C1"; empty for none): the length written, or -1.
    int32_t gs1Format(
        char* output, int32_t capacity, const char* data, int32_t dataLength, const char* aimId);
    const FormatFailure& lastFormatFailure() const;

    // What the reader does with a symbol it decoded (Reader.h).
    ReaderAnswer readSymbol(
        const ScannedSymbol& symbol, char* output, int32_t capacity, LineObserver* observer = nullptr);

    // Every setting, to restore later or to compare.
    void takeSnapshot(SettingsSnapshot& snapshot);
    void restore(const SettingsSnapshot& snapshot);

    SettingsView settings() const { return SettingsView(*this); }

private:
    friend class SettingsView;
    Library& library();
    const Library& library() const;

    static constexpr size_t kStorage = static_cast<size_t>(kSettingsFileCapacity) + 256 * 1024;
    alignas(std::max_align_t) unsigned char mStorage[kStorage];
};

} // namespace Zalvoria
