#pragma once

#include "ByteSink.h"

#include <string>

namespace Zalvoria::Tool {

// The bytes the library writes, appended to a string.
class StringSink final : public ByteSink {
public:
    explicit StringSink(std::string& bytes)
        : mBytes(bytes)
    {
    }
    bool write(const char* bytes, int32_t length) override
    {
        if (length > 0)
            mBytes.append(bytes, static_cast<size_t>(length));
        return true;
    }

private:
    std::string& mBytes;
};

} // namespace Zalvoria::Tool
