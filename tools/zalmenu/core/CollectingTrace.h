#pragma once

#include "TraceSink.h"

#include <string>

namespace Zalvoria::Tool {

// Keeps the debug menu's trace lines, each as standard output would have received
// it, until the tool shows or drops them.
class CollectingTrace final : public TraceSink {
public:
    void writeLine(const char* head, const char* text) override;

    // Everything collected since the last take.
    std::string take();

private:
    std::string mText;
};

} // namespace Zalvoria::Tool
