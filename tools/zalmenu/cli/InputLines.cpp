#include "InputLines.h"

namespace Zalvoria::Tool {

namespace {

constexpr size_t kPieceSize = 1 << 16;

} // namespace

bool InputLines::next(std::string& line)
{
    for (;;) {
        const size_t end = mPending.find('\n', mStart);
        if (end != std::string::npos) {
            const size_t length = end > mStart && mPending[end - 1] == '\r' ? end - 1 - mStart : end - mStart;
            line.assign(mPending, mStart, length);
            mStart = end + 1;
            return true;
        }
        if (!fill()) {
            // A last line without a line end still counts.
            if (mStart == mPending.size())
                return false;
            line.assign(mPending, mStart, std::string::npos);
            mStart = mPending.size();
            return true;
        }
    }
}

bool InputLines::fill()
{
    if (mEnded)
        return false;
    mPending.erase(0, mStart);
    mStart = 0;
    const size_t kept = mPending.size();
    mPending.resize(kept + kPieceSize);
    const size_t read = std::fread(&mPending[kept], 1, kPieceSize, mIn);
    mPending.resize(kept + read);
    mEnded = read < kPieceSize; // fread returns short only at the end or on an error
    return read > 0;
}

} // namespace Zalvoria::Tool
