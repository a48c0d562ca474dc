#include "menu/ByteMenuImpl.h"

#include "interface/Result.h"
#include "util/StringUtil.h"

#include <cstring>

namespace Zalvoria::Menu {

namespace {

constexpr int32_t kWordLength = sizeof kSaveWord - 1;
static_assert(sizeof kAbortWord == sizeof kSaveWord);

bool startsWith(const char* text, const char* word)
{
    return StringUtil::StartsWith(text, word, kWordLength);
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

// An entry runs from its letter K to the next K.
int32_t ByteMenuImpl::entryLength(const char* text)
{
    if (!text)
        return 0;
    if (startsWith(text, kSave) || startsWith(text, kAbort))
        return kWordLength;
    if (text[0] != kEntryLetter)
        return 0;
    const char* close = std::strchr(text + 1, kEntryLetter);
    return close ? static_cast<int32_t>(close - text) + 1 : 0;
}

CommandAnswer ByteMenuImpl::checkCommand(const char* text)
{
    const int32_t length = entryLength(text);
    if (length == 0)
        return CommandAnswer::notMine();
    if (text[0] != kEntryLetter)
        return CommandAnswer::taken(length);
    // Longer than any command a line may carry: no menu takes it.
    if (length > kLongestCommand)
        return CommandAnswer::notMine(Refusal::EntryTooLong, length);
    const int32_t digits = length - 2;
    if (mDigitsPerByte <= 0 || digits % mDigitsPerByte != 0)
        return CommandAnswer::refused(Refusal::OddHexDigits, length);
    if (digits / mDigitsPerByte > mCapacity - mLength)
        return CommandAnswer::refused(Refusal::EntryTooLong, length);
    return CommandAnswer::taken(length);
}

CommandAnswer ByteMenuImpl::doCommand(const char* command, CommandReport& report)
{
    const CommandAnswer answer = checkCommand(command);
    if (!answer.isTaken())
        return answer;
    if (startsWith(command, kSave))
        commit();
    else if (startsWith(command, kAbort))
        dropEntry();
    else
        appendDigits(command + 1, answer.length - 2, report);
    return answer;
}

// Appends one byte per group of mDigitsPerByte digits, which the check found whole and
// within the capacity. A group that is not all hexadecimal digits stands for 0xFF.
void ByteMenuImpl::appendDigits(const char* digits, int32_t count, CommandReport& report)
{
    const int32_t bytes = count / mDigitsPerByte;
    for (int32_t i = 0; i < bytes; ++i) {
        const int32_t value = StringUtil::ParseHex(digits + i * mDigitsPerByte, mDigitsPerByte);
        if (value < 0)
            report.pairNotHexadecimal(1 + i * mDigitsPerByte);
        mBuffer[mLength + i] = static_cast<char>(static_cast<uint8_t>(value & 0xFF));
    }
    mLength += bytes;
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
