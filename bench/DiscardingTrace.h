#pragma once

#include "interface/TraceSink.h"

namespace Zalvoria::Bench {

// Drops the debug menu's trace lines, which would otherwise be written to the
// benchmark's own output.
class DiscardingTrace final : public TraceSink {
public:
    void writeLine(const char*, const char*) override { }
};

} // namespace Zalvoria::Bench
