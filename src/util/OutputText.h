#pragma once

#include <cstdint>
#include <cstring>

namespace Zalvoria {

// A text written piece by piece into a caller's buffer of fixed capacity, the NUL
// included. A piece that does not fit, with room left for the NUL, is not written and
// fails the text; after that nothing more is written. Nothing is ever written past the
// capacity.
class OutputText {
public:
    // Continues the text of `length` characters that the buffer already holds.
    OutputText(char* buffer, int32_t capacity, int32_t length = 0)
        : mBuffer(buffer)
        , mCapacity(capacity)
        , mLength(length)
        , mFailed(!buffer || length < 0 || length >= capacity)
    {
    }

    void append(const char* bytes, int32_t count)
    {
        if (count < 0 || count > room()) {
            mFailed = true;
            return;
        }
        if (count > 0)
            std::memcpy(mBuffer + mLength, bytes, static_cast<size_t>(count));
        mLength += count;
    }
    void append(char c) { append(&c, 1); }
    // Room for `count` more characters, which the caller writes at the pointer
    // returned; null, failing the text, when they do not fit.
    char* reserve(int32_t count)
    {
        if (count < 0 || count > room()) {
            mFailed = true;
            return nullptr;
        }
        char* at = mBuffer + mLength;
        mLength += count;
        return at;
    }

    // Fails the text, as a piece that does not fit would.
    void fail() { mFailed = true; }

    // Takes the text back to its first `length` characters, which a piece that did
    // not fit may have been written after.
    void rewind(int32_t length)
    {
        if (length >= 0 && length < mCapacity) {
            mLength = length;
            mFailed = false;
        }
    }

    bool failed() const { return mFailed; }
    // The characters that still fit before the NUL.
    int32_t room() const { return mFailed ? 0 : mCapacity - 1 - mLength; }
    int32_t length() const { return mLength; }

    // Ends the text with its NUL; its length, or -1 when a piece did not fit.
    int32_t finish()
    {
        if (mFailed)
            return -1;
        mBuffer[mLength] = '\0';
        return mLength;
    }

private:
    char* mBuffer;
    int32_t mCapacity;
    int32_t mLength;
    bool mFailed;
};

} // namespace Zalvoria
