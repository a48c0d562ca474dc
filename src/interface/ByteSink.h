#pragma once

#include <cstdint>
#include <cstring>

namespace Zalvoria {

// Where the library writes the bytes it makes, such as those of a settings file: a
// buffer, a file, a front end's own store. A write that cannot take all its bytes
// fails.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual bool write(const char* bytes, int32_t length) = 0;
};

// A sink over a caller's buffer of fixed capacity. Nothing is written past the
// capacity; once a write has not fitted, the sink takes nothing more and the buffer
// holds what came before it.
class BufferSink final : public ByteSink {
public:
    BufferSink(char* buffer, int32_t capacity)
        : mBuffer(buffer)
        , mCapacity(buffer && capacity > 0 ? capacity : 0)
    {
    }

    bool write(const char* bytes, int32_t length) override
    {
        if (mFailed || length < 0 || length > mCapacity - mLength || (length > 0 && !bytes)) {
            mFailed = true;
            return false;
        }
        if (length > 0)
            std::memcpy(mBuffer + mLength, bytes, static_cast<size_t>(length));
        mLength += length;
        return true;
    }

    int32_t length() const { return mLength; }
    bool failed() const { return mFailed; }

private:
    char* mBuffer;
    int32_t mCapacity;
    int32_t mLength = 0;
    bool mFailed = false;
};

} // namespace Zalvoria
