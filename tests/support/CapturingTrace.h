#pragma once

#include "interface/TraceSink.h"

#include <string>

namespace Zalvoria::Testing {

// Collects trace lines exactly as standard output would receive them.
class CapturingTrace final : public TraceSink {
public:
    void writeLine(const char* head, const char* text) override
    {
        mText += head;
        mText += text;
        mText += "\r\n";
    }

    // Everything written since the last take.
    std::string take()
    {
        std::string text;
        text.swap(mText);
        return text;
    }

private:
    std::string mText;
};

} // namespace Zalvoria::Testing
