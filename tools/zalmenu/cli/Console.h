#pragma once

#include <string>
#include <string_view>

namespace Zalvoria::Tool {

// The tool's standard output, every write checked, and its messages on standard
// error. A write to standard output that fails ends the tool with exit code 2.
class Console {
public:
    Console();

    void write(std::string_view bytes);
    void writeLine(std::string_view text);
    // Flushes when standard output is a pipe or a terminal, so that whoever reads it
    // sees each answer before the tool waits for more input; a file gets large
    // writes.
    void flushIfLive();
    // Flushes standard output now, whatever it is.
    void flush();
    // Flushes standard output; a failure here, or one met while a message was
    // written, ends the tool, unless it has been said already.
    void finish();
    // From here on a write to standard output that fails is kept for finish(), and
    // what follows it is dropped, so that the work the output reports on is done.
    void holdOutputFailures() { mHolding = true; }

    // "zalmenu: " and the message, after everything standard output holds so far.
    void say(const std::string& message);
    // "zalmenu: warning: " and the message, unless warnings are silenced.
    void warn(const std::string& message);
    void silenceWarnings() { mQuiet = true; }
    // The library's trace lines, as they are.
    void trace(const std::string& text);

private:
    [[noreturn]] void failed(int error);
    // Flushes before a message; a failure is kept for finish().
    void flushQuietly();

    bool mLive = true;
    bool mHolding = false;
    bool mSaid = false;
    bool mQuiet = false;
    int mPendingError = 0;
};

} // namespace Zalvoria::Tool
