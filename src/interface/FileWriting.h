#pragma once

#include "Failures.h"

#include <cstdint>

namespace Zalvoria {

// Puts `length` bytes in the place of the file at `path` whole or not at all, as the
// library writes a settings file: through a fresh file beside the target, synced and
// renamed over it, links followed, a device, a pipe or a file the caller may not write
// refused. A front end writes its other files (a menu sheet, a barcode) so; their
// paths may be as long as the system allows. False, with the reason in `error`, when
// the file could not be replaced.
bool writeFileWhole(const char* path, const char* bytes, int64_t length, FileError& error);

// From now on, every path the library is given is UTF-8, for a program whose texts all
// are (the tool). Windows otherwise takes narrow paths in the ANSI code page, as the
// DLL's functions do: their hosts pass them so. Elsewhere a path is its bytes either way.
void takePathsInUtf8();

} // namespace Zalvoria
