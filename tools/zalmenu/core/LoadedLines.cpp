#include "LoadedLines.h"

#include <algorithm>
#include <string_view>

namespace Zalvoria::Tool {

void LoadedLines::fileRead(const char* bytes, int32_t length)
{
    mLines.clear();
    mStarts.clear();
    mTaken.clear();
    const std::string_view file(bytes, static_cast<size_t>(length));
    for (size_t start = 0; start < file.size();) {
        const size_t end = std::min(file.find('\n', start), file.size());
        std::string line(file.substr(start, end - start));
        // The menus see a line up to a NUL in it, and without the CR of its CR LF.
        line.resize(std::min(line.size(), line.find('\0')));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        mStarts.push_back(start);
        mLines.push_back(std::move(line));
        start = end + 1;
    }
}

// A line longer than the reader's buffer arrives in pieces, each in the line it is of.
void LoadedLines::lineTaken(int32_t menu, int32_t part, int32_t offset)
{
    const auto found = std::upper_bound(mStarts.begin(), mStarts.end(), static_cast<size_t>(offset));
    mTaken.push_back({menu, part, static_cast<int32_t>(found - mStarts.begin())});
}

} // namespace Zalvoria::Tool
