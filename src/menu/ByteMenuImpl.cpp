#include "menu/ByteMenuImpl.h"

#include "util/Result.h"
#include "util/StringUtil.h"

#include <cstring>

namespace Zalvoria::Menu {

namespace {

// True when `name` stands at the start of the text and, with an echo, fits there.
bool recognise(const char* name, char* echo, int32_t echoCapacity, const char* text)
{
    return StringUtil::StartsWith(text, name, StringUtil::Length(name))
        && (!echo || StringUtil::CopyAll(name, echo, echoCapacity) == kSuccess);
}

} // namespace

ByteMenuImpl::ByteMenuImpl(
    char* collectBuffer, char* committedBuffer, int32_t capacity, int32_t digitsPerByte)
    : mBuffer(collectBuffer)
    , mCommitted(committedBuffer)
    , mCapacity(capacity)
    , mDigitsPerByte(digitsPerByte)
{
}

int32_t ByteMenuImpl::doCommand(char* echo, int32_t echoCapacity, const char* text)
{
    if (!text)
        return kFailure;
    if (recognise(kSave, echo, echoCapacity, text)) {
        if (mExecute)
            commit();
        return kSuccess;
    }
    if (recognise(kAbort, echo, echoCapacity, text)) {
        if (mExecute)
            dropEntry();
        return kSuccess;
    }
    return doEntry(echo, echoCapacity, text);
}

// The entry runs from its letter K to the next K; its digits are read only when it
// is executed, so a check accepts any entry that is closed and fits the echo.
int32_t ByteMenuImpl::doEntry(char* echo, int32_t echoCapacity, const char* text)
{
    if (text[0] != kEntryLetter)
        return kFailure;
    const char* close = std::strchr(text + 1, kEntryLetter);
    if (!close)
        return kFailure;
    const auto length = static_cast<int32_t>(close - text) + 1;
    if (echo && StringUtil::Copy(text, length, echo, echoCapacity) != kSuccess)
        return kFailure;
    if (!mExecute)
        return kSuccess;
    return appendDigits(text + 1, length - 2);
}

// Appends one byte per group of mDigitsPerByte digits, or nothing at all. A group
// that is not all hexadecimal digits stands for the byte 0xFF.
int32_t ByteMenuImpl::appendDigits(const char* digits, int32_t count)
{
    if (mDigitsPerByte <= 0 || count % mDigitsPerByte != 0)
        return kFailure;
    const int32_t bytes = count / mDigitsPerByte;
    if (bytes > mCapacity - mLength)
        return kFailure;
    for (int32_t i = 0; i < bytes; ++i) {
        const int32_t value = StringUtil::ParseHex(digits + i * mDigitsPerByte, mDigitsPerByte);
        mBuffer[mLength + i] = static_cast<char>(static_cast<uint8_t>(value & 0xFF));
    }
    mLength += bytes;
    return kSuccess;
}

void ByteMenuImpl::commit()
{
    StringUtil::Move(mLength, mCommitted, mBuffer, mCapacity);
    mCommittedLength = mLength;
    mAborted = false;
    endEntry();
}

void ByteMenuImpl::dropEntry()
{
    mAborted = true;
    endEntry();
}

void ByteMenuImpl::endEntry()
{
    mLength = 0;
    mState = Idle;
}

} // namespace Zalvoria::Menu
