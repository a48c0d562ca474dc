#pragma once

#include <cstdint>

namespace Zalvoria::Menu {

// The lines of a settings file's bytes, each up to and including its line feed, as the
// menus are offered them: a CR LF arrives as one line feed, and a line longer than the
// buffer arrives in pieces of its capacity less one. Each pass over the file starts
// from its first byte.
class FileLines {
public:
    FileLines(const char* bytes, int32_t length)
        : mBytes(bytes)
        , mLength(bytes && length > 0 ? length : 0)
    {
    }

    // Where the next line begins in the bytes.
    int32_t offset() const { return mAt; }

    // The next line and a NUL into `line`; false when nothing is left.
    bool next(char* line, int32_t capacity)
    {
        if (!line || capacity < 2)
            return false;
        int32_t length = 0;
        while (length < capacity - 1 && mAt < mLength) {
            char c = mBytes[mAt++];
            if (c == '\r' && mAt < mLength && mBytes[mAt] == '\n')
                c = mBytes[mAt++];
            line[length++] = c;
            if (c == '\n')
                break;
        }
        line[length] = '\0';
        return length > 0;
    }

private:
    const char* mBytes;
    int32_t mLength;
    int32_t mAt = 0;
};

} // namespace Zalvoria::Menu
