#pragma once

namespace Zalvoria::Platform {

// Where the debug menu's trace lines go. A line is a head, a text taken as plain
// data (never as a format), and CR LF.
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void writeLine(const char* head, const char* text) = 0;
};

// The process's standard output, after whatever the C runtime's stdout still holds,
// so that the lines fall among the host's own output in the order they were made.
// The lines themselves go straight to the system, unbuffered: tracing allocates
// nothing, a line is complete when the call returns, and its bytes are the same
// whatever mode the host's stdout is in.
TraceSink& standardOutput();

} // namespace Zalvoria::Platform
