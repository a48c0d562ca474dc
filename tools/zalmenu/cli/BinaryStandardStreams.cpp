// Windows only. Its C runtime opens standard input, output and error in text mode:
// a CR goes before each line feed written, the CR of a CR LF read is dropped, and a
// Ctrl-Z ends the input. The tool's bytes are the same as on every other system, so
// the three streams are binary from before main on.
#include <cstdio>
#include <fcntl.h>
#include <io.h>

#include <initializer_list>

namespace {

[[maybe_unused]] const bool gBinaryStreams = [] {
    for (std::FILE* stream : {stdin, stdout, stderr})
        _setmode(_fileno(stream), _O_BINARY);
    return true;
}();

} // namespace
