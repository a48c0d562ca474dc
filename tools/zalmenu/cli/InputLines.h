#pragma once

#include <cstdio>
#include <string>

namespace Zalvoria::Tool {

// The lines of a stream, read in large pieces for batch work. A line ends with LF;
// a CR before it is part of the line end, so files with CR LF lines read the same.
class InputLines {
public:
    explicit InputLines(std::FILE* in)
        : mIn(in)
    {
    }

    // The next line without its line end; false at the end of the input.
    bool next(std::string& line);

private:
    bool fill();

    std::FILE* mIn;
    std::string mPending;
    size_t mStart = 0;
    bool mEnded = false;
};

} // namespace Zalvoria::Tool
