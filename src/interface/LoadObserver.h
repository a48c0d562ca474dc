#pragma once

#include <cstdint>

namespace Zalvoria {

// Hears which lines of a settings file each menu takes while it loads, for a front end
// that says what the reader makes of a file edited by hand. The exported functions
// give none: a load without an observer pays nothing for it.
class LoadObserver {
public:
    virtual ~LoadObserver() = default;

    // The file's bytes, before any menu reads them; they stay where they are until
    // the load returns.
    virtual void fileRead(const char* /*bytes*/, int32_t /*length*/) { }
    // The menu (in the container's order) took what line `part` (from 0) of its own
    // settings text holds from the line of the file that begins `offset` bytes into
    // it. A line that no menu takes is passed over without a word.
    virtual void lineTaken(int32_t /*menu*/, int32_t /*part*/, int32_t /*offset*/) { }
};

} // namespace Zalvoria
