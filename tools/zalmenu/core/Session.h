#pragma once

#include "CollectingTrace.h"
#include "FileWarnings.h"
#include "FormatRequest.h"
#include "LineWarnings.h"
#include "Outcome.h"

#include "Engine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zalvoria::Tool {

class FormatInput;

// What executing a command line gave, and what the library accepted without a word.
struct LineOutcome {
    Outcome outcome;
    std::vector<std::string> warnings;
};

// One reader's settings as the tool works on them: a library of its own, loaded from
// a settings file, changed by command lines, written back, asked what the reader
// transmits. Every step returns what it gave, with the reason in words; the debug
// menu's trace lines are collected, not written.
class Session {
public:
    // Every setting at its default; `formatCapacity` is the output buffer a host would
    // pass to a format request, NUL included (0: room for any output).
    explicit Session(int32_t formatCapacity = 0);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Outcome load(const std::string& path);
    // Whether the last load failed because the file does not exist.
    bool lastLoadFoundNoFile() const { return mFoundNoFile; }
    LineOutcome execute(const std::string& line);
    // A line as the reader takes it from a scanned menu code: only with the lead-in
    // 9900, which the library's container requires of such lines.
    LineOutcome executeScanned(const std::string& line);
    // Writes the settings file, replacing one that is there only once it is complete.
    Outcome save(const std::string& path);
    // The same as bytes in memory: a file a browser hands over, and the one it saves.
    // Bytes that do not load change no setting; `name` names them in the reason.
    Outcome loadBytes(std::string_view bytes, const std::string& name);
    Outcome saveBytes(std::string& bytes);
    // The lines of the file last loaded, or refused once it was read, that the reader
    // loads otherwise than they say; none for a file that loads as it says.
    const std::vector<FileWarning>& fileWarnings() const { return mFileWarnings; }

    // What the reader does with a symbol it decoded (its data, its AIM identifier such
    // as "]Q1", whether it holds GS1 data as an element string): a menu code's line,
    // executed as executeScanned does, or the bytes it sends.
    struct Reading {
        bool menuCode = false;
        LineOutcome line; // of a menu code
        bool sent = false; // for other data: whether it could be sent
        std::string_view bytes; // what is sent, valid until the next reading
    };
    Reading read(std::string_view data, const std::string& identifier, bool gs1);

    // The AIM identifier of every request, such as "C1"; an identifier that data
    // begins with is then only taken off.
    void setFixedAimId(std::string_view id);
    // What the reader would transmit for the data; false when the request failed.
    // Data that began with an AIM identifier sets it for its request, unless one is
    // fixed.
    bool format(const FormatInput& input, std::string_view& output);
    std::string whyFormatFailed(const FormatInput& input);

    // The trace lines collected since the last take.
    std::string takeTrace() { return mTrace.take(); }
    Engine& engine() { return *mEngine; }
    SettingsView settings() const { return mEngine->settings(); }

private:
    // The identifier a request for the data passes: the fixed one, or the data's own.
    std::string aimIdOf(const FormatInput& input) const;

    CollectingTrace mTrace;
    std::unique_ptr<Engine> mEngine;
    LineWarnings mWarnings;
    FormatRequest mRequest;
    // The settings before a load from bytes, given back when it fails.
    SettingsSnapshot mBeforeLoad;
    std::vector<char> mReadBuffer;
    std::vector<FileWarning> mFileWarnings;
    bool mFoundNoFile = false;
    std::string mFixedAimId;
};

} // namespace Zalvoria::Tool
