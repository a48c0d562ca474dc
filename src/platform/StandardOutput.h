#pragma once

#include "interface/TraceSink.h"

namespace Zalvoria::Platform {

// The process's standard output, after whatever the C runtime's stdout still holds,
// so that the lines fall among the host's own output in the order they were made.
// The lines themselves go straight to the system, unbuffered: tracing allocates
// nothing, a line is complete when the call returns, and its bytes are the same
// whatever mode the host's stdout is in.
TraceSink& standardOutput();

} // namespace Zalvoria::Platform
