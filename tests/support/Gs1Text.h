#pragma once

#include <string>

namespace Zalvoria::Testing {

// GS1 data as tests write it: each '^' stands for GS (FNC1), as in the GS1 tools.
inline std::string gs(std::string text)
{
    for (char& c : text) {
        if (c == '^')
            c = '\x1d';
    }
    return text;
}

} // namespace Zalvoria::Testing
