#pragma once

namespace Zalvoria {

// Where the debug menu's trace lines go. A line is a head, a text taken as plain
// data (never as a format), and CR LF.
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void writeLine(const char* head, const char* text) = 0;
};

} // namespace Zalvoria
